#include "weapons/bouncing_shot.hpp"

#include "core/debug.hpp"
#include "core/global.hpp"
#include "core/maths.hpp"
#include "effects/flashes.hpp"
#include "weapons/projectile.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

constexpr double grav = 0.2;
constexpr double vyMax = 6;
constexpr double fric = 0.1;
constexpr double bounceFactor = 0.8;

}  // namespace

void BouncingShot::create() {
  obj_par_Entity::create();
  instance_create<obj_fx_flashDiskS>(x, y);
  ++global.fireCount;
  image_speed = 0.5F;
  launchAlong(*this, global.aimAngle, bspeed);
}

bool BouncingShot::growOld() {
  d_timer.count();
  return d_timer.isOverdue();
}

void BouncingShot::fall() { vy = scr_Approach(vy, vyMax, grav); }

void BouncingShot::slowDown() { vx = scr_Approach(vx, 0, fric); }

void BouncingShot::bounce(double& velocity) { velocity *= -bounceFactor; }

void BouncingShot::endStep() {
  if (moveVertically(*this)) bounce(vy);
  // After a bounce, what is left of the step's pixels go the other way.
  for (int pixels = whole_steps(vx); pixels > 0; --pixels) {
    followGround();
    if (solidAt(*this, sign(vx), 0)) {
      bounce(vx);
    } else {
      x += sign(vx);
    }
  }
}

void BouncingShot::draw() {
  draw_self();
  drawDebugBox(bbox());
}

}  // namespace ixla
