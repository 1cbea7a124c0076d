/*
 * Types a story on a repeating alarm and draws its current page, leaving it to derived classes
 * when to turn.
 */
#include "menus/narrator.hpp"

#include "interface/menu_input.hpp"
#include "interface/pen.hpp"

namespace ixla {
namespace {

constexpr double type_speed = 0.02;  // seconds a letter

}  // namespace

void Narrator::create() { alarm[0] = type_speed * room_speed(); }

void Narrator::alarm0() {
  // An alarm goes off once, so it is set again for the next letter.
  alarm[0] = type_speed * room_speed();
  if (story.type()) playMenuSound(snd_ui_button_tick);
}

void Narrator::turnPage() {
  story.turnPage();
  nextIcon.hide();
}

void Narrator::drawPage(Point textPos, int wrapWidth, Point iconPos) const {
  nextIcon.draw(iconPos.x, iconPos.y);
  resetPen();
  story.draw(textPos.x, textPos.y, wrapWidth);
}

}  // namespace ixla
