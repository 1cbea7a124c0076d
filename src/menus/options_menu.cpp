/*
 * Runs the options room. Sideways keys and mouse clicks go through `change`, which alters the
 * volume, score submission or vsync, while `scr_ui_menu_optionsNav_submit` handles the two items
 * that open something or leave. When the key mapper is open, the handlers for step and mouse
 * return early, so the menu stays on screen but does not react.
 */
#include "core/dj.hpp"
#include "core/global.hpp"
#include "interface/menu_input.hpp"
#include "interface/pen.hpp"
#include "interface/run_flow.hpp"
#include "menus/key_mapper.hpp"
#include "menus/menu_screen.hpp"

namespace ixla {
namespace {

// The order must match the labels given to the constructor, since `menu.spos` is compared with
// these values.
enum Item { KEY_CONFIG, MUSIC_VOLUME, STEAM_SCORE, V_SYNCH, SAVE };

constexpr int loudestStep = 10;

constexpr std::string_view miniTitleSt = "Options Menu:";
constexpr std::string_view titleSt = "SYSTEM";

constexpr Point miniTitlePos{192, 12};
constexpr Point titlePos{240, 22};
constexpr Point mVolMarker{320, 174};
/// From the list's centre line to the settings beside it.
constexpr double settingShift = 173;

/// Settings take effect as they are changed, all but vsync, which waits for SAVE: the only way out.
class obj_ui_optionsNav : public Object<obj_ui_optionsNav, MenuScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_optionsNav", .sprite = img_ui_selector};

  obj_ui_optionsNav() : Object({"KEY CONFIG", "MUSIC VOLUME", "STEAM SCORE", "V-SYNCH", "SAVE"}, 48) {}

  void create() override {
    Parent::create();
    const auto* dj = instance_first<obj_DJ>();
    // A DJ that exists has the say over the stored volume. Rounding matters because a product such
    // as 0.7 * 10 may not come out as a whole number.
    mVolMarkerPos = round((dj ? dj->musicVolume : global.musicVol) * loudestStep);
  }

  void mouseLeftPressed() override {
    if (!keyMapper) menu.selectAt(pointerInRoom());
  }

  void mouseLeftReleased() override {
    if (keyMapper || !menu.selectAt(pointerInRoom())) return;
    // A click can only turn the music up, so from the loudest it comes round to silence.
    if (menu.spos == MUSIC_VOLUME && mVolMarkerPos == loudestStep) {
      // Bypasses `change`, whose clamp would hold the marker at 10.
      setVolume(0, 1);
    } else {
      change(1);
    }
    // Both calls can follow any click, as they deal with different items: `change` ignores KEY
    // CONFIG and SAVE, and this ignores the three between.
    scr_ui_menu_optionsNav_submit();
  }

  void step() override {
    if (keyMapper) return;
    const MenuKeys keys = readMenuKeys();
    menu.move(keys.vertical);
    if (keys.horizontal != 0) change(keys.horizontal);
    if (keys.submit) {
      scr_ui_menu_optionsNav_submit();
      playMenuSound(snd_ui_button_tabRet);
    }
  }

  void draw() override {
    drawHeadings();
    drawSettings();
    drawMenu(fn_message_main, txtCol_slvr1, txtCol_slvr2);
  }

 private:
  void change(int way) {
    if (menu.spos == MUSIC_VOLUME) {
      // At either end the marker stays put: 0 with a step of -1 is clamped back to 0.
      setVolume(std::clamp(mVolMarkerPos + way, 0, loudestStep), way);
    } else if (menu.spos == STEAM_SCORE) {
      global.statRun = !global.statRun;
      playMenuSound(snd_ui_button_left);
    } else if (menu.spos == V_SYNCH) {
      global.vSynch = !global.vSynch;
      // Stays set even if the setting is toggled back, so SAVE then applies the value once more.
      vSynchChanged = true;
    }
  }

  // `way` has no effect on the volume; it goes to the sound that is played.
  void setVolume(int volumeStep, int way) {
    mVolMarkerPos = volumeStep;
    // The cast keeps the fraction: step 7 gives 0.7, where whole-number division would give 0.
    global.musicVol = static_cast<double>(volumeStep) / loudestStep;
    for (auto& dj : with<obj_DJ>()) dj.musicVolume = global.musicVol;
    // Called after the new volume has been stored, both globally and in each DJ.
    scr_dj_setNewVolume();
    playSidewaysSound(way);
  }

  void scr_ui_menu_optionsNav_submit() {
    if (menu.spos == KEY_CONFIG) {
      keyMapper = instance_create<obj_ui_keyMapper>(0, 0);
    } else if (menu.spos == SAVE) {
      if (vSynchChanged) display_set_vsync(global.vSynch);
      scr_ui_menu_returnToMain();
    }
  }

  /// Once it has been toggled, the label names the change that SAVE will make.
  std::string_view vSynchtxt() const {
    if (vSynchChanged) return global.vSynch ? "TRUN ON" : "TRUN OFF";
    return global.vSynch ? "ON" : "OFF";
  }

  static void drawHeadings() {
    draw_set_halign(fa_left);
    draw_set_font(fnt_cb);
    drawSilver(miniTitlePos.x, miniTitlePos.y, miniTitleSt);
    draw_set_halign(fa_center);
    draw_set_font(fn_message_main);
    draw_text_colour(titlePos.x, titlePos.y, titleSt, txtCol_red1, txtCol_red2, 0.8);
  }

  void drawSettings() const {
    // The marker's step doubles as the frame of the sprite, so the picture changes with the
    // volume.
    draw_sprite(spr_ui_volumeMark, mVolMarkerPos, mVolMarker.x, mVolMarker.y);
    draw_set_halign(fa_left);
    draw_set_font(fn_message_main);
    drawSilver(mVolMarker.x + 220, mVolMarker.y + 6, "Press F4 to skip tracks!");
    drawSilver(x + settingShift, menu.rowTop(STEAM_SCORE),
               global.statRun ? "SUBMIT MY SCORE" : "DO NOT SUBMIT MY SCORE");
    drawSilver(x + settingShift, menu.rowTop(V_SYNCH), vSynchtxt());
  }

  int mVolMarkerPos = 0;
  bool vSynchChanged = false;
  Handle<obj_ui_keyMapper> keyMapper;  ///< While it lasts, all input is its own.
};

const ObjectTypes<obj_ui_optionsNav> types;

}  // namespace
}  // namespace ixla
