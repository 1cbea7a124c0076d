/*
 * Turns a pull of the trigger into shots. scr_player_fireWeapon() fixes the muzzle and
 * global.aimAngle, then goes through throwDrone() or fireGun() to discharge(), which looks up the
 * player's weapon in one table and runs its shoot function. The angle has to be set first, since
 * shots such as the drone read it as they are created. takeWeapon() sets touchedWeapon, without
 * which nothing here fires.
 */
#include "weapons/firing.hpp"

#include "core/animation.hpp"
#include "effects/debris.hpp"
#include "player/ixla.hpp"
#include "weapons/blitz.hpp"
#include "weapons/drone.hpp"
#include "weapons/hitscan.hpp"
#include "weapons/mine.hpp"
#include "weapons/plasma.hpp"
#include "weapons/rockets.hpp"
#include "weapons/saw.hpp"

namespace ixla {
namespace {

// What a shot sets `reload_timer` to: the seconds until the next one, below zero.
constexpr double RL_DRONE = -0.5;
constexpr double RL_NAIL = Gunner::RL_NAIL;
constexpr double RL_SG = -0.8;
constexpr double RL_PROX = -1.3;
constexpr double RL_ROX = -1.3;
constexpr double RL_PLSM = -0.22;
constexpr double RL_RAIL = -2;
constexpr double RL_SAW = -0.8;
constexpr double RL_BLZ = -0.4;

/// For a shot that reads the aim by itself.
template <class Shot>
void launch(Point muzzle) {
  instance_create<Shot>(muzzle.x, muzzle.y);
}

/// For shots that are told their direction, each up to `spread` degrees off the aim.
template <class Shot, int count = 1, int spread = 0>
void aim(Point muzzle) {
  for (int i = 0; i < count; ++i) {
    // The direction is set after create() has run, which works because a Hitscan first reads it in
    // step(). For the spray gun, an aim of 90 gives six nails, each somewhere from 84 to 96.
    instance_create<Shot>(muzzle.x, muzzle.y).dir = global.aimAngle + random_range(-spread, spread);
  }
}

struct Gun {
  std::string_view name;
  void (*shoot)(Point muzzle);
  double reload;
  std::initializer_list<Sound> sounds;
  bool ejectsCasing = false;
};

/// In the order of `Weapon`.
const Gun guns[weaponKinds]{
    {"DRONE", launch<obj_fx_bulletDrone>, RL_DRONE, {snd_ixla_shot_drone01, snd_ixla_shot_drone02}},
    {"NAIL GUN",
     aim<obj_fx_bulletTrail, 1, 2>,
     RL_NAIL,
     {snd_ixla_shot_nail_n0, snd_ixla_shot_nail_n1, snd_ixla_shot_nail_n2},
     true},
    {"SPRAY GUN", aim<obj_fx_bulletTrail, 6, 6>, RL_SG, {snd_ixla_shot_sg}, true},
    {"PROX LAUNCHER", launch<obj_fx_bulletProx2>, RL_PROX, {snd_ixla_shot_prox}},
    {"ROCKET LAUNCHER", launch<obj_fx_bulletRox>, RL_ROX, {snd_ixla_shot_rox}},
    {"PLASMA GUN", launch<obj_fx_bullet_plasma>, RL_PLSM, {snd_ixla_shot_plasma01, snd_ixla_shot_plasma02}},
    {"RAIL GUN", aim<obj_fx_railTrail>, RL_RAIL, {snd_ixla_shot_rail_n0}, true},
    {"SAW GUN", launch<obj_fx_bulletSaw>, RL_SAW, {snd_ixla_shot_prox}},
    {"BLITZ GUN", aim<obj_fx_bullet_blitzInit>, RL_BLZ, {snd_ixla_shot_blz01, snd_ixla_shot_blz02}},
};

// The weapon's number is the index, so a new Weapon needs its row at the same place in the table.
const Gun& gunOf(Weapon weapon) { return guns[static_cast<int>(weapon)]; }

void discharge(obj_ixla& player, Point muzzle) {
  const Gun& gun = gunOf(player.currentWpn);
  if (gun.ejectsCasing) instance_create<obj_fx_nailerHull>(muzzle.x, muzzle.y);
  gun.shoot(muzzle);
  player.reload_timer = gun.reload;
  player.playSound(choose(gun.sounds), 10);
}

void throwDrone(obj_ixla& player, Point muzzle) {
  // While the drone is away or the throw is still on, firing does nothing and leaves reload_timer
  // as it was.
  if (!player.droneHome || player.throwing) return;
  discharge(player, muzzle);
  startAnimation(player, mouse_x() < player.x ? spr_ixla_L_throw : spr_ixla_R_throw, 0.33);
  player.throwing = true;
  player.droneHome = false;
}

void fireGun(obj_ixla& player, Point muzzle) {
  // With the drone in flight, the holster and its timer keep their values.
  if (player.droneHome) {
    player.holster = false;
    player.holster_timer = 0;
  }
  discharge(player, muzzle);
  player.stateUpper = Gunner::SHOOTING;
}

}  // namespace

std::string_view nameOf(Weapon weapon) { return gunOf(weapon).name; }

void takeWeapon(Weapon weapon) {
  ++global.weaponCount;
  // Only the first weapon is kept as the choice. Taking A, A, B adds 3 to weaponCount, and
  // switchedWeapon is set at B, not at the second A.
  if (!global.firstWeaponChoice) {
    global.touchedWeapon = true;
    global.firstWeaponChoice = weapon;
  } else if (global.firstWeaponChoice != weapon) {
    global.switchedWeapon = true;
  }
  global.currentWeapon = weapon;
  for (auto& player : with<obj_ixla>()) player.currentWpn = weapon;
}

void scr_player_fireWeapon(obj_ixla& player, bool fromMouse) {
  if (!global.touchedWeapon || player.attacking) return;
  const Point muzzle{player.x, player.y - Gunner::bevelOffsetY};
  // Measured from the muzzle, not from the player's origin, so that the line of fire passes
  // through the pointer.
  global.aimAngle = fromMouse ? point_direction(muzzle.x, muzzle.y, mouse_x(), mouse_y()) : player.gpAimAngle;
  player.currentWpn == Weapon::drone ? throwDrone(player, muzzle) : fireGun(player, muzzle);
}

}  // namespace ixla
