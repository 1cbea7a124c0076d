/*
 * Draws the mine as a moving closed sprite while it is IDLE and as a still open one otherwise, and
 * adds a blast to its remains on destruction.
 */
#include "enemies/hover_mine.hpp"

#include "core/animation.hpp"
#include "effects/explosions.hpp"
#include "enemies/remains.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_enemy_hoverMine> types;

}  // namespace

void obj_enemy_hoverMine::draw() {
  if (state == IDLE) {
    showAnimation(*this, spr_enemy_hoverMine_closed, 0.25);
  } else {
    showAnimation(*this, spr_enemy_hoverMine_open, 0);
  }
  Parent::draw();
}

void obj_enemy_hoverMine::onDestroy() {
  explodeAt({x, y});
  burstOpen({x, y}, Flash::medium, Blood::machine, 8);
}

}  // namespace ixla
