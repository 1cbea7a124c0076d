/*
 * Sets a shot's launch velocity and feels for solids right beside it.
 */
#include "weapons/projectile.hpp"

#include "core/maths.hpp"
#include "world/entity.hpp"
#include "world/movement.hpp"

namespace ixla {

void launchAlong(obj_par_Entity& shot, double dir, double bspeed) {
  const Point velocity = scr_util_math_rotatePoint(0, bspeed, 0, 0, angle_difference(0, dir) + 90);
  // At 12 along 45 degrees each part is about 8.49 and rounds to 8, so the shot really flies at
  // about 11.3.
  shot.vx = round(velocity.x);
  shot.vy = round(velocity.y);
}

bool isAgainstSolid(const obj_par_Entity& shot) {
  return solidAt(shot, -1, 0) || solidAt(shot, 1, 0) || solidAt(shot, 0, -1) || solidAt(shot, 0, 1);
}

}  // namespace ixla
