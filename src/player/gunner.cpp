/*
 * Gives a runner its gun timers, dust, footsteps and two-part drawing. `holster` decides whether
 * one sprite shows the whole body or legs and an upper body are drawn apart. poseBody must run
 * before drawBodyAndGun, which draws the sprite it chose. Drawing also moves the shooting pose on
 * and returns it to aiming, so it changes state.
 */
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
  // The reload goes on with the gun put away, while the holster timer runs only with the gun out.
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
  // Holds in about 15 of 100 steps on the ground at more than half a pixel per step.
  if (onGround && random(100) > 85 && is_above(abs(vx), 0.5)) instance_create<obj_fx_Dust>(x, y + 6);
}

/// The feet come down on frames 0 and 6 of the run.
void Gunner::placeFoot() {
  const int frame = static_cast<int>(floor(image_index));
  if (footPlaced || (frame != 0 && frame != 6)) return;
  // At 6.2 the step sounds; at 6.7 it rounds to 7 and stays silent, yet the foot still counts as
  // placed.
  if (round(image_index) == frame) playFootstep();
  footPlaced = true;
  // When the alarm runs out, alarm2 clears footPlaced, so one footfall is not taken for several.
  alarm[2] = 10;
}

void Gunner::poseBody(const Looks& looks) {
  if (state == RUN) placeFoot();
  if (holster) {
    strikePose(looks.body, facing);
  } else {
    // Straight up and straight down count as right: 90 and 270 turn the legs right, 100 turns them
    // left.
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
  // The second run of frames follows the first: if there are 16 idle frames, aim 4 recoils on
  // frame 20.
  drawBody(looks.upperShooting, recoiling ? aim + sprite_get_number(looks.upperIdle) : aim);
  if (is_above(upperIm_timer, 2 * upperIm_time)) {
    upperIm_timer = 0;
    stateUpper = AIMING;
  }
}

int scr_actor_ixla_aim2Index(double angle) {
  // Adding a half rounds to the nearest sector: 11.25 gives 1, and 350 gives 16, which the
  // remainder wraps to 0.
  return angle < 0 || angle >= 360 ? 0 : static_cast<int>(angle / sectorWidth + 0.5) % aimSectors;
}

int scr_actor_ixla_mech_aim2Index(double angle) {
  // The sectors that it can aim into, in the order of its frames from 1 on. The others, and every boundary between
  // two sectors, share the frame after them.
  constexpr int aimedSectors[]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
  const double half = sectorWidth / 2;
  if (is_above(angle, 360 - half) || is_below(angle, half)) return 0;
  for (int frame = 1; const int sector : aimedSectors) {
    const double centre = sector * sectorWidth;
    // Both bounds are strict, so a boundary matches no sector. An angle of 315 is the centre of
    // sector 14 and gives frame 11; 270 lies in sector 12, which is not listed, and falls through
    // to 12.
    if (is_above(angle, centre - half) && is_below(angle, centre + half)) return frame;
    ++frame;
  }
  return std::ssize(aimedSectors) + 1;
}

}  // namespace ixla
