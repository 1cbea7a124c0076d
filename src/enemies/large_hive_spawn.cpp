/*
 * Chases the player on the ground and falls in the air, with the state choosing the movement.
 * Timed reactions switch between resting and chasing, a ledge met on the chase starts a jump, and
 * alarm 0 returns it to rest. The slap has its own flag beside the state, so it does not interrupt
 * the run.
 */
#include "enemies/large_hive_spawn.hpp"

#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/global.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

constexpr double groundAccel = 0.25;
constexpr double groundFric = 0.05;
constexpr double vxMax = 3;
constexpr double vyMax = 6;
constexpr double gravNorm = 1;
constexpr double jumpHeight = 6;
constexpr double noticeRange = 256;
constexpr double giveUpRange = 200;
constexpr double ledgeReach = 12;
// How far above or below it the player may be to be noticed, and to be steered at.
constexpr double noticeBand = 64;
constexpr double chaseBand = 32;

const ObjectTypes<obj_enemy_largeHiveSpawn> types;

}  // namespace

void obj_enemy_largeHiveSpawn::create() {
  Parent::create();
  bloodType = ORGA_R_M;
  myHP = 19;
  faceAtRandom();
  react_timer.period = random_range(0.8, 2);
  turn_timer.period = random_range(0.2, 0.3);
}

/// A second after a jump it has forgotten the player.
void obj_enemy_largeHiveSpawn::alarm0() {
  hasjumped = false;
  state = IDLE;
}

void obj_enemy_largeHiveSpawn::step() {
  react_timer.count();
  turn_timer.count();
  if (onGround) {
    // The timer also counts in the air, so a reaction that comes due during a jump is handled on
    // landing.
    if (react_timer.restartIfDue()) react();
    run();
  } else {
    fall(vyMax, gravNorm);
  }
  slap();
}

void obj_enemy_largeHiveSpawn::react() {
  const double playerDist = distanceToPlayer(*this);
  if (state != IDLE) {
    // Giving up starts nearer than noticing: a player at 230 can be noticed by one reaction and
    // dropped by the next.
    if (is_above(playerDist, giveUpRange)) state = IDLE;
    return;
  }
  if (isPlayerLevelWith(*this, noticeBand, noticeBand) && is_below(playerDist, noticeRange)) {
    state = MOVE;
    voice.roar(*this, snd_enemy_kadaver_rage);
  }
  if (random(10) >= 8) voice.mutter(*this);
}

void obj_enemy_largeHiveSpawn::run() {
  switch (state) {
    case IDLE: brake(groundFric); break;
    case JUMP: accelerate(vxMax, groundAccel); break;
    case MOVE:
      chase();
      // Reactions can lead from JUMP through IDLE back to MOVE before the second is over;
      // hasjumped still holds back another jump until alarm 0.
      if (!hasjumped && facesLedge(ledgeReach)) jump();
      break;
  }
}

/// With the player above or below it, it holds its course and slows down in pulses.
void obj_enemy_largeHiveSpawn::chase() {
  if (isPlayerLevelWith(*this, chaseBand, chaseBand)) {
    face(global.pX);
    steerHeavily(vxMax, groundAccel);
    return;
  }
  // This is the second count in the same step, so a period of 0.2 seconds runs out in about 0.1
  // while the player is out of the band.
  turn_timer.count();
  if (turn_timer.isOverdue()) {
    brake(groundAccel);
    turn_timer.restart();
  }
}

void obj_enemy_largeHiveSpawn::jump() {
  state = JUMP;
  vy = -2 * jumpHeight;
  hasjumped = true;
  alarm[0] = room_speed();
}

void obj_enemy_largeHiveSpawn::slap() {
  if (attacking) {
    if (image_index > 3 && image_index <= 4) killTouchedPlayer(*this);
  } else if (place_meeting<obj_ixla>(x, y)) {
    attacking = true;
    startAnimation(*this, spr_enemy_largeHiveSpawn_attack, 0.25);
  }
}

bool obj_enemy_largeHiveSpawn::meetWall() {
  rebound();
  return true;
}

void obj_enemy_largeHiveSpawn::draw() {
  // A walking or idle sprite would replace the attack, whose frames time the blow and whose end
  // clears attacking.
  if (!attacking) chooseAnimation();
  drawFacing(*this, facing);
  drawDebugBox(bbox());
}

void obj_enemy_largeHiveSpawn::chooseAnimation() {
  if (isStanding()) {
    showAnimation(*this, spr_enemy_largeHiveSpawn_idle, 0.05);
  } else {
    showAnimation(*this, spr_enemy_largeHiveSpawn_walk, 0.33);
  }
}

void obj_enemy_largeHiveSpawn::onDestroy() { spillBlood({x, y}, Blood::red, 20); }

}  // namespace ixla
