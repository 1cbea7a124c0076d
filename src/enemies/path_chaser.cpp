/*
 * Sends a flier along a freshly planned grid path each time its timer fires, and destroys a bomb
 * in the step in which it kills the player.
 */
#include "enemies/path_chaser.hpp"

#include "core/debug.hpp"
#include "core/global.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"

namespace ixla {

void PathChaser::create() {
  splashMove = true;
  react_timer.period = hunt.react_time + random_range(-0.5, 0.5);
}

void PathChaser::plan() {
  if (at_least(distanceToPlayer(*this), hunt.range)) {
    state = IDLE;
  } else if (auto path = mp_grid_path(global.lvldat_mp_grid, x, y, global.pX, global.pY - hunt.aimHeight)) {
    path_start(std::move(*path), hunt.vxMax);
    state = MOVE;
  }
}

void FlyingBomb::step() {
  if (react_timer.tick()) plan();
  if (killTouchedPlayer(*this)) instance_destroy();
}

void FlyingBomb::draw() {
  draw_self();
  drawDebugBox(bbox());
}

}  // namespace ixla
