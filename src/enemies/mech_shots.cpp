/*
 * Moves the mechs' two shots and ends them. The wave gets its direction from launch() and flies
 * level until beginStep() finds a solid or its time runs out. The mine goes through launch, dash
 * and bouncing in that order, marked by launchInit and jumpedToTarget. Its two timers count
 * together from the first step, so the blast comes about two seconds after the dash.
 */
#include "enemies/mech_shots.hpp"

#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/global.hpp"
#include "core/maths.hpp"
#include "effects/explosions.hpp"
#include "effects/impacts.hpp"
#include "effects/screen_shake.hpp"
#include "enemies/mine_glow.hpp"
#include "player/death.hpp"
#include "weapons/bouncing_shot.hpp"
#include "weapons/projectile.hpp"

namespace ixla {
namespace {

constexpr double waveSpeed = 4;
constexpr int sparkScatter = 16;

// The mine's flight.
constexpr double bspeed = 12;  // of the dash
constexpr double launchSpeed = bspeed / 6;
constexpr double grav = 0.2;
constexpr double vyMax = 6;
constexpr double fric = 0.1;

const ObjectTypes<obj_enemy_mMech_Wav, obj_enemy_mMech_Prox> types;

}  // namespace

void obj_enemy_mMech_Wav::launch(int side) {
  facing = side;
  vx = waveSpeed * side;
}

void obj_enemy_mMech_Wav::create() {
  image_speed = 0.2F;
  // A mech fires during its own step, when beginStep has already passed, so a shot created against
  // a solid has to find it here.
  beginStep();
}

void obj_enemy_mMech_Wav::beginStep() { hitSolid = isAgainstSolid(*this); }

void obj_enemy_mMech_Wav::step() {
  d_timer.count();
  if (smokeTimer.tick()) instance_create<obj_fx_plasmaSpark>(x, y + irandom_range(-sparkScatter, sparkScatter));
  if (hitSolid || d_timer.isOverdue()) instance_destroy();
  killTouchedPlayer(*this);
}

void obj_enemy_mMech_Wav::draw() {
  drawFacing(*this, facing);
  drawDebugBox(bbox());
}

void obj_enemy_mMech_Prox::create() {
  Parent::create();
  image_speed = 0.5F;
  glow.light<obj_enemy_hoverMineGlow>(*this);
}

void obj_enemy_mMech_Prox::step() {
  d_timer.count();
  r_timer.count();
  fly();
  if (d_timer.isDue()) timeOut();
  if (killTouchedPlayer(*this)) instance_destroy();
}

void obj_enemy_mMech_Prox::fly() {
  // The launch cannot happen in create(), because the mech assigns fireDir only after that has
  // returned. Gravity is left out until the dash, so the mine coasts at 2 pixels a step each way.
  if (!launchInit) {
    vx = fireDir == 1 ? launchSpeed : -launchSpeed;
    vy = -launchSpeed;
    launchInit = true;
  } else if (!jumpedToTarget) {
    if (r_timer.isDue()) dashAtPlayer();
  } else if (onGround) {
    vx = scr_Approach(vx, 0, fric);
  } else {
    vy = scr_Approach(vy, vyMax, grav);
  }
}

void obj_enemy_mMech_Prox::dashAtPlayer() {
  launchAlong(*this, point_direction(x, y, global.pX, global.pY), bspeed);
  jumpedToTarget = true;
}

/// A mine that has missed goes off twice, and tilts the view.
void obj_enemy_mMech_Prox::timeOut() {
  instance_destroy();
  explodeAt({x, y});
  instance_create<obj_screenShake>(0, 0);
}

void obj_enemy_mMech_Prox::endStep() { rollAndBounce(*this); }

void obj_enemy_mMech_Prox::draw() {
  // Drawing follows endStep(), so the glow is placed where the mine has just moved to.
  glow.moveTo(*this);
  if (jumpedToTarget) sprite_index = spr_enemy_mMech_prox_open;
  draw_self();
  drawDebugBox(bbox());
}

void obj_enemy_mMech_Prox::onDestroy() {
  explodeAt({x, y});
  glow.putOut();
}

}  // namespace ixla
