/*
 * Runs the mech on the movement that Runner provides, with its own camera shake, sounds and
 * sprites. The step turns the controls into velocities, and the end step moves the body and then
 * rocks the view. A deadly hit only plays a sound and sets alarm 3, which offers the restart.
 */
#include "player/mech.hpp"

#include "core/camera.hpp"
#include "core/debug.hpp"
#include "core/global.hpp"
#include "player/controls.hpp"
#include "player/death.hpp"
#include "player/kick.hpp"

namespace ixla {
namespace {

/// On top of the camera's own shake, the mech throws the view down and to the right, and tilts it.
void rockView() {
  if (is_above(global.shake, 0)) {
    // The shake drops before it is used: 10 becomes 9, which moves the view by up to 4.5 pixels
    // each way and tilts it by up to 1.125 degrees. When 1 drops to 0 the tilt is 0 too, which
    // levels the view.
    global.shake -= 1;
    view_xview += random(global.shake / 2);
    view_yview += random(global.shake / 2);
    view_angle = random(global.shake / 2) * 0.25;
  }
  // A fractional shake such as 0.5 drops to -0.5, and this brings it back to 0.
  global.shake = std::max(global.shake, 0.0);
}

const ObjectTypes<obj_ixla_mech> types;

}  // namespace

void obj_ixla_mech::create() {
  Parent::create();
  global.shake = 0;
  sharpenGamepad();
}

void obj_ixla_mech::step() {
  if (holdWhileLocked(*this)) return;
  publishPosition(*this);
  audio_listener_position(x, y);
  countGunTimers();

  const Controls controls = readHeldControls();
  applyGravity(gait.gravNorm);
  steer(controls.horizontal());
  jumpOffFloor(controls);
  raiseDust();

  if (controls.kZoom) toggleZoom();
  if (is_outside_room()) scr_player_hitHazard(*this);
  regainShape();
  // A kick box does its damage in its end step, so one that is still in the room is removed before
  // it can act.
  instance_destroy_all<obj_ixla_AttHitBox>();
}

// Moves with moveAndPush in place of Runner's scr_EntityStep, so that the mech shoves push blocks.
void obj_ixla_mech::endStep() {
  moveAndPush();
  rockView();
}

void obj_ixla_mech::land() {
  Parent::land();
  audio_play_sound(snd_ixla_jland, 1, false);
}

void obj_ixla_mech::playFootstep() const {
  if (holster) audio_play_sound(snd_ixla_jland2, 5, false);
}

/// It has no death animation to wait for, so the overlay follows after a second.
void obj_ixla_mech::onFatalHit() {
  audio_play_sound(anyDeathSound(), 5, false);
  alarm[3] = room_speed();
}

void obj_ixla_mech::alarm3() { offerRoomRestart(); }

void obj_ixla_mech::draw() {
  static constexpr Sided rising{spr_ixla_mech_full_jumpUpL, spr_ixla_mech_full_jumpUpR};
  static constexpr Looks looks{
      .body = {.idle = {spr_ixla_mech_full_idleL, spr_ixla_mech_full_idleR},
               .run = {spr_ixla_mech_full_walkL, spr_ixla_mech_full_walkR},
               .jup = rising,
               .jair = rising,
               .jfall = {spr_ixla_mech_full_fallL, spr_ixla_mech_full_fallR}},
      .legs = {.idle = {spr_ixla_mech_lower_idleL, spr_ixla_mech_lower_idleR},
               .run = {spr_ixla_mech_lower_walkL, spr_ixla_mech_lower_walkR},
               .jup = {spr_ixla_mech_lower_jumpUpL, spr_ixla_mech_lower_jumpUpR},
               .jair = {spr_ixla_mech_lower_jumpAirL, spr_ixla_mech_lower_jumpAirR},
               .jfall = {spr_ixla_mech_lower_fallL, spr_ixla_mech_lower_fallR}},
      .upperIdle = spr_ixla_mech_upper_idle,
      .upperShooting = spr_ixla_mech_upper_shoot,
      .aimFrame = scr_actor_ixla_mech_aim2Index,
  };
  poseBody(looks);
  drawBodyAndGun(looks);
  drawDebugBox(bbox());
}

}  // namespace ixla
