/*
 * Drives the player on foot: running, clinging to walls, rolling into a ball, shooting, kicking
 * and dying. Each step reads the controls once and passes them through stages whose order matters,
 * since clinging decides whether to steer and the change of form decides whether to shoot or kick.
 * The mouse fires from its own event, the gamepad from the step. Death spans several events: the
 * hit resets the body, drawing starts the death animation, and the end of that animation opens the
 * overlay.
 */
#include "player/ixla.hpp"

#include "core/animation.hpp"
#include "core/camera.hpp"
#include "core/debug.hpp"
#include "core/global_input.hpp"
#include "effects/lights.hpp"
#include "effects/puffs.hpp"
#include "interface/death_overlay.hpp"
#include "player/controls.hpp"
#include "player/death.hpp"
#include "player/kick.hpp"
#include "weapons/firing.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

constexpr Gait onFoot;
constexpr Gait asBall{.groundAccel = 0.75, .groundFric = 0.5, .vxMax = 6.5, .jumpHeight = 4.3};
constexpr double gravSlide = 0.15;
constexpr int clingTime = 2;  // steps
/// How far above the ball there must be room to stand up.
constexpr int headroom = 16;

constexpr Sided kickSprites{spr_ixla_L_kick, spr_ixla_R_kick};
constexpr Sided restingBall{spr_ixla_ball_L_idle, spr_ixla_ball_R_idle};
constexpr Sided rollingBall{spr_ixla_ball_L_move, spr_ixla_ball_R_move};
// These are named for the side that the wall is on.
constexpr Sided bodyOnWall{spr_ixla_L_wall, spr_ixla_R_wall};
// Used in place of the whole body while the gun is out, so that the upper body can still aim.
constexpr Sided legsOnWall{spr_ixla_lower_L_wall, spr_ixla_lower_R_wall};

Sound anyJumpSound() { return choose({snd_ixla_jump01, snd_ixla_jump02, snd_ixla_jump03}); }

void zoom() {
  toggleZoom();
  // The lights keep their own copy of the zoom, so they are updated after the toggle.
  for (auto& lights : with<obj_fx_LMan>()) lights.zoomed = global.zoom;
}

const ObjectTypes<obj_ixla> types;

}  // namespace

void obj_ixla::create() {
  // A room places its player even when one comes in from outside. That copy only sets the spawn point.
  if (instance_number<obj_ixla>() > 1) instance_destroy();
  Parent::create();
  currentWpn = global.currentWeapon;
  // Reference distance, greatest distance and falloff factor: the sound begins to fade beyond 256
  // and fades no further beyond 600.
  audio_emitter_falloff(s_emit, 256, 600, 1);
  audio_emitter_position(s_emit, x, y);
}

void obj_ixla::step() {
  // While the player is locked nothing below runs, so the gun timers stand still too.
  if (holdWhileLocked(*this)) return;
  publishPosition(*this);
  listen();
  // Counted before the trigger is read, so a reload that ends in this step allows a shot in this
  // step.
  countGunTimers();

  const Controls controls = readControlsOnFoot();
  holdWall(controls);
  fall();
  // While the body clings, a push to the side is ignored, which leaves time to press jump before
  // the push carries it off the wall. With no push, steer still runs.
  if (!sticking || controls.horizontal() == 0) steer(controls.horizontal());
  // Follows steer, so the sideways speed of a wall jump is not altered by steering in the same
  // step.
  jump(controls);
  raiseDust();
  faceAwayFromWall();
  // Precedes the shot and the kick, so a body that rolls up in this step does neither.
  changeForm(controls);

  pullTrigger(controls);
  if (controls.kZoom) zoom();
  if (controls.kickPressed && !inBall) startKick();
  if (is_outside_room()) scr_player_hitHazard(*this);
  regainShape();
  // Follows the check for leaving the room, so a player that has just died there gets no new hit
  // box.
  swingKick();
  aimWithStick();
}

Motion obj_ixla::motion() const { return {x, y, vx, vy, facing, onGround, inBall, canStick, sticking, alarm[0]}; }

void obj_ixla::resume(const Motion& earlier) {
  Parent::resume(earlier);
  // Goes through setBall rather than setting the flag, so that the gait and the collision mask are
  // restored with it.
  setBall(earlier.inBall);
  canStick = earlier.canStick;
  sticking = earlier.sticking;
  alarm[0] = earlier.cling;
}

void obj_ixla::listen() {
  listenFromViewCentre();
  audio_emitter_position(s_emit, x, y);
}

void obj_ixla::land() {
  Parent::land();
  playSound(inBall ? snd_ixla_jland2 : snd_ixla_jland, 1);
}

// A cling begins when the player pushes away from a wall in the air, as right with the wall on the
// left. It can begin once per contact: canStick returns only on the ground or clear of both walls.
void obj_ixla::holdWall(const Controls& controls) {
  if (onGround || (!cLeft && !cRight)) {
    canStick = true;
    sticking = false;
  } else if (canStick && ((controls.moveRight && cLeft) || (controls.moveLeft && cRight))) {
    alarm[0] = clingTime;
    // Cleared at once, so that holding the direction does not restart the alarm in each step.
    canStick = false;
    sticking = true;
  }
  if (inBall) canStick = sticking = false;
  if (sticking) state = JUMP;
}

void obj_ixla::fall() {
  // Only a falling body slides: one still rising beside a wall keeps its normal gravity and loses
  // no height. Touching the wall is enough, without pushing into it.
  const bool sliding = (cLeft || cRight) && at_least(vy, 0) && !inBall;
  applyGravity(sliding ? gravSlide : gait.gravNorm);
}

void obj_ixla::jump(const Controls& controls) {
  // On the ground a press beside a wall is left to the floor jump below.
  if (controls.jumpPressed && !onGround && !inBall) {
    if (cLeft) jumpOffWall(1, controls.moveLeft);
    // Between two walls both jumps run, and this one sets the final speed, to the left.
    if (cRight) jumpOffWall(-1, controls.moveRight);
  }
  if (jumpOffFloor(controls)) playSound(inBall ? snd_ixla_jumpBall : anyJumpSound());
}

/// Pushing into the wall trades a little distance for height, which is what lets a single wall be climbed.
void obj_ixla::jumpOffWall(int away, bool pushingIntoWall) {
  stretch();
  // Up is negative. With a jump height of 5, pushing into the wall gives 6 up and 3.3 away;
  // otherwise it is 5.5 up and the full running speed away.
  vy = gait.jumpHeight * (pushingIntoWall ? -1.2 : -1.1);
  vx = away * (pushingIntoWall ? gait.jumpHeight * 0.66 : gait.vxMax);
  instance_create(x + away, y, away > 0 ? object_type<obj_fx_jumpFXWallL> : object_type<obj_fx_jumpFXWallR>);
  playSound(anyJumpSound());
}

void obj_ixla::faceAwayFromWall() {
  // With walls on both sides the right one decides. drawOnFoot relies on this when it takes the
  // opposite of facing as the side of the wall.
  if (!onGround && (cLeft || cRight)) facing = cRight ? -1 : 1;
}

void obj_ixla::changeForm(const Controls& controls) {
  // A kick or throw must end first, as its animation would otherwise be cut off by the ball.
  if (!inBall && controls.moveDown && !attacking && !throwing) {
    setBall(true);
    state = IDLE;
    // Under a ceiling with less room than that, the press does nothing and the body stays a ball,
    // so the larger mask cannot end up inside a solid.
    playSound(snd_ixla_intoBall);
  } else if (inBall && controls.moveUp && !solidAt(*this, 0, -headroom)) {
    setBall(false);
    playSound(snd_ixla_outBall);
  }
}

// The one place where flag, gait and mask change together; setting inBall alone would leave the
// speed and the collision box of the other form.
void obj_ixla::setBall(bool rolledUp) {
  inBall = rolledUp;
  gait = inBall ? asBall : onFoot;
  mask_index = inBall ? spr_ixla_maskB : spr_ixla_mask;
}

void obj_ixla::mouseLeftHeld() {
  // This event does not pass through step, so it needs its own checks for a locked or dying
  // player.
  if (global.playerRespawning || global.playerLocked || inBall || !isReloaded()) return;
  scr_player_fireWeapon(*this, true);
}

void obj_ixla::pullTrigger(const Controls& controls) {
  // Dying needs no check here: the controls are then blank, and a trigger value of 0 is below the
  // pull.
  if (is_below(controls.gpShoot, triggerPull) || inBall || !isReloaded()) return;
  globalInput().gp_active = true;
  scr_player_fireWeapon(*this, false);
}

void obj_ixla::startKick() {
  // The gun is put away even when a kick is already under way, so it is not drawn over the kick.
  holster = true;
  if (attacking) return;
  attacking = true;
  startAnimation(*this, kickSprites.towards(facing), 0.33);
  playSound(snd_ixla_kick);
}

/// The foot hurts on the kick's second frame, through a hit box that lasts one step. A box that is out when the player
/// dies is left where it is, and goes on hurting until the room starts again.
void obj_ixla::swingKick() {
  if (global.playerRespawning) return;
  instance_destroy_all<obj_ixla_AttHitBox>();
  // At 0.33 frames a step, the rounded frame is 1 for about three steps, and each of them makes a
  // new box after the old one is removed.
  if (attacking && round(image_index) == 1) instance_create<obj_ixla_AttHitBox>(x, y).facing = facing;
}

void obj_ixla::aimWithStick() {
  const double stickX = gamepad_axis_value(gp_axisrh);
  const double stickY = gamepad_axis_value(gp_axisrv);
  gpAim = stickX != 0 || stickY != 0;
  // With the stick at rest the aim falls back to straight ahead, 0 to the right and 180 to the
  // left.
  gpAimAngle = gpAim ? point_direction(0, 0, stickX, stickY) : facing > 0 ? 0 : 180;
}

void obj_ixla::onFatalHit() {
  playSound(anyDeathSound());
  // A ball that dies gets its standing mask back without the test for headroom.
  setBall(false);
  attacking = throwing = false;
}

void obj_ixla::animationEnd() {
  // Runs at the end of whichever animation was playing, and is what ends a kick and lets the next
  // one start.
  attacking = throwing = false;
  if (sprite_index != spr_ixla_death || triggeredDeath) return;
  image_speed = 0;
  // Holds the last frame: with 10 frames that is number 9. triggeredDeath then keeps a second
  // overlay from opening.
  image_index = sprite_get_number(spr_ixla_death) - 1;
  triggeredDeath = true;
  instance_create<obj_ui_death>(0, 0);
}

void obj_ixla::draw() {
  // Tested first, so that no other pose can replace the death animation.
  if (global.playerRespawning) {
    drawDeath();
  } else if (inBall) {
    drawBall();
  } else {
    drawOnFoot();
  }
  if (gpAim && !inBall) {
    // Raised to the height that shots leave from, so the marker turns about the same point as the
    // aim.
    draw_sprite_ext(spr_ui_gpTarget, 0, x, y - bevelOffsetY, 1, 1, gpAimAngle + 90, c_white, image_alpha);
  }
  drawDebugBox(bbox());
}

void obj_ixla::drawDeath() {
  // Started only on the change of sprite; starting it in each draw would hold it on its first
  // frame and never reach animationEnd.
  if (sprite_index != spr_ixla_death) startAnimation(*this, spr_ixla_death, 0.2);
  draw_sprite_ext(sprite_index, image_index, x, y, xscale, yscale, 0, c_white, image_alpha);
}

void obj_ixla::drawBall() {
  const bool resting = is_equal(vx, 0);
  // Both the sprite and its speed depend on whether the ball moves, so it turns faster while
  // rolling.
  showAnimation(*this, (resting ? restingBall : rollingBall).towards(facing), resting ? 0.2 : 0.33);
  drawBody(sprite_index, image_index);
}

void obj_ixla::drawOnFoot() {
  static constexpr Looks looks{
      .body = {.idle = {spr_ixla_L_idle, spr_ixla_R_idle},
               .run = {spr_ixla_L_run, spr_ixla_R_run},
               .jup = {spr_ixla_L_jup, spr_ixla_R_jup},
               .jair = {spr_ixla_L_jair, spr_ixla_R_jair},
               .jfall = {spr_ixla_L_jfall, spr_ixla_R_jfall}},
      .legs = {.idle = {spr_ixla_lower_L_idle, spr_ixla_lower_R_idle},
               .run = {spr_ixla_lower_L_runF, spr_ixla_lower_R_runF},
               .jup = {spr_ixla_lower_L_jup, spr_ixla_lower_R_jup},
               .jair = {spr_ixla_lower_L_jair, spr_ixla_lower_R_jair},
               .jfall = {spr_ixla_lower_L_jfall, spr_ixla_lower_R_jfall}},
      .upperIdle = spr_ixla_upper_idle,
      .upperShooting = spr_ixla_upper_shooting,
      .aimFrame = scr_actor_ixla_aim2Index,
  };
  // During a kick or throw the sprite already set is kept, as poseBody would replace it with a
  // running or standing one.
  if (!attacking && !throwing) {
    poseBody(looks);
    // Must follow poseBody, whose choice of sprite it overrides. With the wall on the right,
    // facing is -1, so the opposite picks the right-hand sprite.
    if (state == JUMP && (cLeft || cRight)) sprite_index = (holster ? bodyOnWall : legsOnWall).towards(-facing);
  }
  drawBodyAndGun(looks);
}

}  // namespace ixla
