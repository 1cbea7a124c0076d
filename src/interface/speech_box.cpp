/*
 * Runs a dialogue box from two events that share one typewriter. The alarm rearms itself and types
 * a letter, while the step fades in the icon and watches for the key that turns the page. Drawing
 * changes neither.
 */
#include "interface/speech_box.hpp"

#include "core/global.hpp"
#include "interface/menu_input.hpp"
#include "interface/pen.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

constexpr double type_speed = 0.025;  // seconds a letter
/// The middle of the text's top edge.
constexpr Point pos{240, 64};

}  // namespace

void SpeechBox::armTick() { alarm[0] = room_speed() * type_speed; }

void SpeechBox::holdPlayer() {
  global.playerLocked = true;
  for (auto& player : with<obj_ixla>()) player.state = Runner::IDLE;
}

void SpeechBox::alarm0() {
  armTick();
  typewriter.type();
}

void SpeechBox::step() {
  nextIcon.fadeIn();
  if (!pageTurnPressed()) return;
  typewriter.turnPage();
  nextIcon.hide();
  // Asked after the turn, so it looks at the page just reached: with two pages, the second turn
  // finds no text and closes the box.
  if (!typewriter.hasEnded()) return;
  instance_destroy();
  global.playerLocked = false;
}

void SpeechBox::drawGui() {
  drawShade(pos.x - 200, pos.y - 32, pos.x + 200, pos.y + 64, 0.7);
  nextIcon.draw(pos.x + 148, pos.y + 48);
  drawSpoken(typewriter, fnt_pp2s, pos, 390);
}

void drawSpoken(const Typewriter& typewriter, Font font, Point anchor, int wrapWidth) {
  draw_set_font(font);
  draw_set_halign(fa_center);
  draw_set_colour(txtCol_slvr2);
  typewriter.draw(anchor.x, anchor.y, wrapWidth);
  resetPen();
}

}  // namespace ixla
