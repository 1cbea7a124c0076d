/*
 * Moves a walker at the end of the step by the `vx` and `vy` it has by then: first up or down,
 * then sideways pixel by pixel, asking `meetWall` at each obstacle. The steering helpers change
 * speeds only, never the position.
 */
#include "enemies/walker.hpp"

#include "core/maths.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

// A ledge is higher than the first of these, and no higher than the second.
constexpr double lowestLedge = 4;
constexpr double highestLedge = 24;

}  // namespace

void Walker::endStep() {
  riseOrFall();
  walk();
  if (is_outside_room()) instance_destroy();
}

void Walker::riseOrFall() { moveVertically(*this); }

void Walker::walk() {
  const int heading = sign(vx);
  for (int pixels = whole_steps(vx); pixels > 0; --pixels) {
    if (legs.followSlopes) followSlope(*this, heading);
    if (!solidAt(*this, heading, 0)) {
      x += heading * legs.stride;
    } else if (meetWall()) {
      return;
    }
  }
}

bool Walker::meetWall() {
  // Only `facing` flips here; `vx` still points at the wall until something steers it round.
  turnRound();
  return true;
}

void Walker::rebound() {
  turnRound();
  vx = -vx;
}

void Walker::fall(double vyMax, double gravNorm) { vy = scr_Approach(vy, vyMax, gravNorm); }

void Walker::brake(double friction) { vx = scr_Approach(vx, 0, friction); }

void Walker::accelerate(double vxMax, double groundAccel) { vx = scr_Approach(vx, vxMax * facing, groundAccel); }

void Walker::steer(double vxMax, double groundAccel) {
  // With `vx` 2, `facing` -1 and `groundAccel` 0.5, braking gives 1.5 and accelerating 1, so it
  // turns twice as fast as with `steerHeavily`.
  if (movesBackwards()) brake(groundAccel);
  accelerate(vxMax, groundAccel);
}

void Walker::steerHeavily(double vxMax, double groundAccel) {
  if (movesBackwards()) {
    brake(groundAccel);
  } else {
    accelerate(vxMax, groundAccel);
  }
}

bool Walker::facesLedge(double reach) const {
  const double ahead = x + reach * facing;
  const auto blockedAt = [&](double lift) { return place_meeting<obj_sol_Block>(ahead, y - lift); };
  return blockedAt(lowestLedge) && !blockedAt(highestLedge);
}

}  // namespace ixla
