/*
 * Gives the walking bodies their shared movement, their squash and stretch and their choice of
 * pose, and keeps the global state of the player in play. Begin step notices landings, a
 * subclass's step calls the protected helpers to set velocities, and end step moves the body. The
 * state that steer sets is what strikePose later reads.
 */
#include "player/runner.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"
#include "level/push_block.hpp"
#include "player/controls.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

constexpr double longSide = 1.33;
constexpr double shortSide = 0.67;
constexpr double shapeRecovery = 0.05;
/// What is left of a rise when the jump key is let go.
constexpr double jumpCut = 0.25;

/// The pusher slows to a pixel a step, and can follow only if the block has made room.
void shoveBlockAhead(Mover pusher) {
  const int direction = sign(pusher.vx);
  auto* block = pusher.self.instance_place<obj_sol_PushBlock>(pusher.self.x + direction, pusher.self.y);
  if (!block) return;
  pusher.vx = clamp(pusher.vx, -1, 1);
  // A block with a free place one pixel up is not stuck, so a one-pixel rise does not stop it.
  const bool stuck = solidAt(*block, direction, 0) && solidAt(*block, direction, -1);
  if (stuck) return;
  followSlope(*block, direction);
  block->x += direction;
}

}  // namespace

void Runner::create() {
  obj_par_Entity::create();
  enterPlay(*this);
  facing = image_xscale < 0 ? -1 : 1;
  image_speed = 0.2F;
}

void Runner::beginStep() {
  // Landing is a change across the parent's begin step, so land runs once for each touchdown and
  // not in every step on the ground.
  const bool wasOnGround = onGround;
  obj_par_Entity::beginStep();
  if (onGround && !wasOnGround) land();
}

void Runner::endStep() { scr_EntityStep(*this); }

// The ball and wall fields of Motion keep their defaults here. A body that uses them has to
// override both this and resume.
Motion Runner::motion() const { return {x, y, vx, vy, facing, onGround}; }

void Runner::resume(const Motion& earlier) {
  x = earlier.x;
  y = earlier.y;
  vx = earlier.vx;
  vy = earlier.vy;
  facing = earlier.facing;
  onGround = earlier.onGround;
}

void Runner::moveAndPush() {
  moveVerticallyAndLand(*this);
  moveHorizontally(*this, shoveBlockAhead);
}

void Runner::applyGravity(double pull) {
  if (!onGround) vy = scr_Approach(vy, gait.vyMax, pull);
}

/// Turning round brakes and accelerates in the same step.
void Runner::steer(int direction) {
  const double stepAccel = onGround ? gait.groundAccel : gait.airAccel;
  const double stepFric = onGround ? gait.groundFric : gait.airFric;
  // On foot at 3.5 on the ground, a push to the left brakes to 2.75 and then accelerates to 2.5, a
  // loss of 1 a step.
  if (direction == 0 || is_below(vx * direction, 0)) vx = scr_Approach(vx, 0, stepFric);
  if (direction != 0) {
    facing = direction;
    vx = scr_Approach(vx, direction * gait.vxMax, stepAccel);
  }
  state = !onGround ? JUMP : direction != 0 ? RUN : IDLE;
}

bool Runner::jumpOffFloor(const Controls& controls) {
  if (!controls.jumpPressed) {
    // Letting go at a vy of -4 leaves -1, so a short press gives a low jump. A fall is not
    // touched.
    if (controls.jumpReleased && is_below(vy, 0)) vy *= jumpCut;
    return false;
  }
  if (!onGround) return false;
  if (controls.moveDown) {
    // Down with jump never takes off. On a jump-through platform the one pixel puts the body
    // inside it, so that it can drop.
    if (place_meeting<obj_par_JumpThru>(x, y + 1)) y += 1;
    return false;
  }
  vy = -gait.jumpHeight;
  stretch();
  return true;
}

void Runner::stretch() {
  xscale = shortSide;
  yscale = longSide;
}

void Runner::squash() {
  xscale = longSide;
  yscale = shortSide;
}

void Runner::regainShape() {
  // The shape is back to normal in 7 steps, as 0.33 is made up at 0.05 a step.
  xscale = scr_Approach(xscale, 1, shapeRecovery);
  yscale = scr_Approach(yscale, 1, shapeRecovery);
}

void Runner::strikePose(const Poses& poses, int side) {
  switch (state) {
    case IDLE:
      image_speed = 0.2F;
      sprite_index = poses.idle.towards(side);
      break;
    case RUN:
      // Moving away from the side it shows, it runs backwards.
      image_speed = side == facing ? 0.33F : -0.33F;
      sprite_index = poses.run.towards(side);
      break;
    case JUMP: {
      // Slow movement just above a floor does not count as the top: at a vy of 0.5 with ground 2
      // pixels below, the falling pose shows.
      const bool atTop = at_most(abs(vy), 1) && (is_equal(vy, 0) || !solidAt(*this, 0, 2));
      sprite_index = (atTop ? poses.jair : at_most(vy, 0) ? poses.jup : poses.jfall).towards(side);
      break;
    }
    case ROLL: break;
  }
}

void Runner::drawBody(Sprite sprite, double frame) const {
  // Squashed to 0.67 the body is drawn 1.32 pixels lower, and stretched to 1.33 as much higher. In
  // the air it is not shifted.
  const double sink = onGround ? (16 - 16 * yscale) * 0.25 : 0;
  draw_sprite_ext(sprite, frame, x, y + sink, xscale, yscale, 0, c_white, image_alpha);
}

void enterPlay(const Instance& player) {
  releasePlayer();
  publishPosition(player);
  global.pSpawnX = player.x;
  global.pSpawnY = player.y;
  global.pSpawnFacingOut = 1;
}

void setPlayerLock(bool locked) { global.playerLocked = global.controlsLocked = locked; }

void releasePlayer() {
  setPlayerLock(false);
  global.playerRespawning = false;
  global.countTime = true;
}

bool holdWhileLocked(obj_par_Entity& player) {
  if (global.playerLocked) player.vx = player.vy = 0;
  return global.playerLocked;
}

void publishPosition(const Instance& player) {
  global.pX = player.x;
  global.pY = player.y;
}

}  // namespace ixla
