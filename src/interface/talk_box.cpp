/*
 * Runs one box in two modes, which pauseGame picks at every event. A conversation borrows typing,
 * page turning and drawing from the parent. A caption types its single page, waits, and is
 * destroyed by the parent's second alarm.
 */
#include "interface/talk_box.hpp"

#include "interface/pen.hpp"

namespace ixla {
namespace {

constexpr std::string_view rufusPages[]{
    "#I have seen you before!",
    "Are you still fighting?##I used to be a fighter.",
    "That was a long time ago. I would love to talk but you seem in a hurry! Maybe another time.",
    "Now...##I need rest.",
};
constexpr std::string_view sewerPages[]{"#A PASSAGE IN THE SEWER HAS OPENED!"};

/// The middle of the top edge of a caption's text.
constexpr Point pos2{240, 16};
constexpr int captionWidth = 180;
constexpr double captionSeconds = 4;

const ObjectTypes<obj_ui_ingameTalk> types;

}  // namespace

void obj_ui_ingameTalk::select(Topic txtSel) {
  typewriter = Typewriter(txtSel == Topic::rufus ? Pages(rufusPages) : Pages(sewerPages));
}

void obj_ui_ingameTalk::create() {
  Parent::create();
  select(Topic::rufus);
}

void obj_ui_ingameTalk::alarm0() {
  if (pauseGame) {
    // Done at the first alarm rather than in create(), because the creator can clear pauseGame
    // only once create() has run.
    if (!pauseTrig) holdPlayer();
    pauseTrig = true;
    Parent::alarm0();
  } else if (typewriter.type()) {
    armTick();
  } else {
    // Typing is not rearmed here, so the wait starts only once.
    alarm[1] = room_speed() * captionSeconds;
  }
}

void obj_ui_ingameTalk::step() {
  // A caption skips the parent's step, so the jump key neither turns nor closes it.
  if (pauseGame) Parent::step();
}

void obj_ui_ingameTalk::drawGui() {
  if (pauseGame) {
    Parent::drawGui();
    return;
  }
  drawShade(pos2.x - 100, pos2.y - 16, pos2.x + 100, pos2.y + 32, 0.7);
  drawSpoken(typewriter, fnt_cb, pos2, captionWidth);
}

}  // namespace ixla
