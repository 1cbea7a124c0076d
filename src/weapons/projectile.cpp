#include "weapons/projectile.hpp"

#include "core/maths.hpp"
#include "effects/explosions.hpp"
#include "effects/screen_shake.hpp"
#include "world/entity.hpp"

namespace ixla {

void launchAlong(obj_par_Entity& shot, double dir, double bspeed) {
  const Point velocity = scr_util_math_rotatePoint(0, bspeed, 0, 0, angle_difference(0, dir) + 90);
  shot.vx = round(velocity.x);
  shot.vy = round(velocity.y);
}

void showExplosion(const Instance& shot) {
  instance_create<obj_fx_xplosionMed>(shot.x, shot.y);
  instance_create<obj_screenShake>(0, 0);
}

}  // namespace ixla
