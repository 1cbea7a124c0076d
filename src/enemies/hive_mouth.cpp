/*
 * Moves a mouth through five states: a beat of the timer starts the opening and the spitting, and
 * the end of an animation settles each movement, with spit() called just before the closing.
 */
#include "enemies/hive_mouth.hpp"

#include "core/animation.hpp"

namespace ixla {

void HiveMouth::create() {
  image_speed = 0;
  react_timer.period = random_range(0.8, 1.2);
}

void HiveMouth::step() {
  if (!react_timer.tick()) return;
  if (state == CLOSED) begin(OPENUP);
  // The line above leaves OPENUP behind, not OPEN, so one beat cannot both open the mouth and
  // spit.
  if (state == OPEN) begin(SPITTING);
}

void HiveMouth::draw() {
  constexpr double moving = 0.15;
  switch (state) {
    case CLOSED: showAnimation(*this, sprites.closed, 0); break;
    case OPENUP: showAnimation(*this, sprites.opening, moving); break;
    case OPEN: showAnimation(*this, sprites.open, 0); break;
    case SPITTING: showAnimation(*this, sprites.spitting, moving); break;
    case CLOSEDOWN: showAnimation(*this, sprites.closing, moving); break;
  }
  draw_self();
}

void HiveMouth::animationEnd() {
  if (state == OPENUP) {
    state = OPEN;
  } else if (state == CLOSEDOWN) {
    state = CLOSED;
  } else if (state == SPITTING) {
    spit();
    begin(CLOSEDOWN);
  }
}

void HiveMouth::begin(State movement) {
  state = movement;
  image_index = 0;
}

}  // namespace ixla
