/*
 * Launches shots that bounce, and supplies the steps they move by: gravity, friction, ageing and
 * rebounds. The free functions take any entity, and rollAndBounce builds on the other two to carry
 * a mine over uneven ground.
 */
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

// Each rebound turns the velocity round and keeps 80 percent of it: 5 becomes -4, then 3.2.
void rebound(double& velocity) { velocity *= -bounceFactor; }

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

void BouncingShot::draw() {
  draw_self();
  drawDebugBox(bbox());
}

bool bounceVertically(obj_par_Entity& shot) {
  const bool blocked = moveVertically(shot);
  if (blocked) rebound(shot.vy);
  return blocked;
}

// Goes one pixel at most, so a caller that loops over it tests for a wall before each pixel.
bool bounceOrAdvance(obj_par_Entity& shot) {
  const bool blocked = solidAt(shot, sign(shot.vx), 0);
  if (blocked) {
    rebound(shot.vx);
  } else {
    shot.x += sign(shot.vx);
  }
  return blocked;
}

void rollAndBounce(obj_par_Entity& mine) {
  bounceVertically(mine);
  // After a rebound, what is left of the step's pixels go the other way.
  const auto solidAhead = [&](int dy) { return solidAt(mine, sign(mine.vx), dy); };
  for (int pixels = whole_steps(mine.vx); pixels > 0; --pixels) {
    // A ledge one pixel high lifts the mine and also turns it back.
    if (solidAhead(0) && !solidAhead(-1)) {
      mine.y -= 1;
      rebound(mine.vx);
    }
    // Ground that drops by one pixel ahead takes the mine down with it, which keeps it rolling on
    // the slope.
    if (solidAhead(2) && !solidAhead(1)) mine.y += 1;
    bounceOrAdvance(mine);
  }
}

}  // namespace ixla
