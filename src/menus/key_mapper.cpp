/*
 * Records new game keys one at a time and passes them on together. Alarm 0 leads from a pause of
 * half a second to the next question, or to closing once the list is full; step() takes the key
 * and starts the next pause. Closing arms alarm 1, which rebinds the keys and ends the object.
 */
#include "menus/key_mapper.hpp"

#include "core/global_display.hpp"
#include "interface/menu_input.hpp"
#include "interface/pen.hpp"

namespace ixla {
namespace {

constexpr std::array txt{
    "Choose Left Movement Key", "Choose Right Movement Key", "Choose Down/Into-Ball Key", "Choose Up/Ball-Out Key",
    "Choose Jump/Submit Key",   "Choose Kick Key",           "Choose Zoom Toggle Key",
};
// curKey indexes both the prompts and the keys, so the two must have the same length.
static_assert(txt.size() == std::tuple_size_v<obj_GlobalInput::GameKeys>);
constexpr std::string_view waitingTxt = "...CONFIRMED...";
constexpr std::string_view finTxt = "!...Done...!";

constexpr double pauseSeconds = 0.5;
constexpr Point bgSprPos{176, 32};
constexpr Point menuPos{240, 64};

const ObjectTypes<obj_ui_keyMapper> types;

}  // namespace

void obj_ui_keyMapper::create() {
  display_set_gui_size(guiWidth, guiHeight);
  alarm[0] = room_speed() * pauseSeconds;
}

void obj_ui_keyMapper::alarm0() { state = curKey < kn.size() ? State::asking : State::closing; }

void obj_ui_keyMapper::alarm1() {
  globalInput().rebind(kn);
  instance_destroy();
}

void obj_ui_keyMapper::step() {
  if (state == State::asking && keyboard_check_pressed(vk_anykey)) {
    kn[curKey++] = keyboard_lastkey();
    state = State::waiting;
    alarm[0] = room_speed() * pauseSeconds;
    playMenuSound(snd_ui_button_submit);
  } else if (state == State::closing && !alarm[1].is_armed()) {
    // Armed once. Without the is_armed() test each step would push the alarm back and it would
    // never fire.
    alarm[1] = room_speed() * pauseSeconds;
  }
}

void obj_ui_keyMapper::drawGui() {
  dimScreen(0.5);
  draw_sprite(spr_ent_wpnSelectUI_BG, 0, bgSprPos.x, bgSprPos.y);
  draw_set_font(fnt_cb);
  draw_set_halign(fa_center);
  if (state == State::closing) {
    draw_text(menuPos.x, menuPos.y + 12, finTxt);
  } else {
    draw_text(menuPos.x, menuPos.y, state == State::asking ? txt[curKey] : waitingTxt);
  }
  resetPen();
}

Key scr_keyRebind(Instance& self) {
  if (keyboard_check_pressed(vk_enter)) self.alarm[0] = 1;
  const bool pressed = keyboard_check_pressed(vk_anykey);
  // With no press the result is K, so the caller can't tell that from a real press of K.
  const Key boundkey = pressed ? keyboard_lastkey() : key_of('K');
  draw_text(0, 0, string(boundkey));
  if (!pressed) draw_text(0, 20, "press key");
  return boundkey;
}

}  // namespace ixla
