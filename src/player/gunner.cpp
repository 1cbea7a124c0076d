#include "player/gunner.hpp"

#include "core/camera.hpp"
#include "core/global.hpp"
#include "effects/puffs.hpp"

namespace ixla {
namespace {

// Seconds.
constexpr double holster_time = 1;
constexpr double upperIm_time = 0.02;

constexpr int aimSectors = 16;
constexpr double sectorWidth = 360.0 / aimSectors;

}  // namespace

void Gunner::create() {
  Runner::create();
  scr_cameraJumpToMe(*this);
  global.aimAngle = 0;
}

void Gunner::countGunTimers() {
  reload_timer += delta_seconds();
  if (holster) return;
  holster_timer += delta_seconds();
  holster = at_least(holster_timer, holster_time);
}

void Gunner::land() {
  raiseLandingDust(*this);
  Runner::land();
}

bool Gunner::jumpOffFloor(const Controls& controls) {
  const bool jumped = Runner::jumpOffFloor(controls);
  if (jumped) instance_create<obj_fx_jumpFXFloor>(x, y + 16);
  return jumped;
}

void Gunner::raiseDust() const {
  if (onGround && random(100) > 85 && is_above(abs(vx), 0.5)) instance_create<obj_fx_Dust>(x, y + 6);
}

/// The feet come down on frames 0 and 6 of the run.
void Gunner::placeFoot() {
  const int frame = static_cast<int>(floor(image_index));
  if (footPlaced || (frame != 0 && frame != 6)) return;
  if (round(image_index) == frame) playFootstep();
  footPlaced = true;
  alarm[2] = 10;
}

void Gunner::poseBody(const Looks& looks) {
  if (state == RUN) placeFoot();
  if (holster) {
    strikePose(looks.body, facing);
  } else {
    const bool aimRightAxis = at_most(global.aimAngle, 90) || at_least(global.aimAngle, 270);
    strikePose(looks.legs, aimRightAxis ? 1 : -1);
  }
}

void Gunner::drawBodyAndGun(const Looks& looks) {
  drawBody(sprite_index, image_index);
  if (holster) return;
  const int aim = looks.aimFrame(global.aimAngle);
  if (stateUpper == AIMING) {
    drawBody(looks.upperIdle, aim);
    return;
  }
  upperIm_timer += delta_seconds();
  const bool recoiling = is_above(upperIm_timer, upperIm_time);
  drawBody(looks.upperShooting, recoiling ? aim + sprite_get_number(looks.upperIdle) : aim);
  if (is_above(upperIm_timer, 2 * upperIm_time)) {
    upperIm_timer = 0;
    stateUpper = AIMING;
  }
}

int scr_actor_ixla_aim2Index(double angle) {
  return angle < 0 || angle >= 360 ? 0 : static_cast<int>(angle / sectorWidth + 0.5) % aimSectors;
}

int scr_actor_ixla_mech_aim2Index(double angle) {
  if (at_least(angle, 236.25) && at_most(angle, 303.75)) return 12;
  const int sector = scr_actor_ixla_aim2Index(angle);
  return sector <= 10 ? sector : sector - 3;
}

}  // namespace ixla
