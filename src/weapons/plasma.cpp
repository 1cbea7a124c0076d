/*
 * Flies the plasma gun's bolt at a steady speed set once at creation. Two alarms time it: one ends
 * it after 1.2 seconds, the other drops sparks behind it. Victim, wall and alarm all end it
 * through instance_destroy(), so onDestroy() is the one place for the impact and for putting out
 * the glow.
 */
#include "weapons/plasma.hpp"

#include "core/global.hpp"
#include "effects/flashes.hpp"
#include "effects/impacts.hpp"
#include "weapons/damage.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

constexpr double bspeed = 16;
constexpr double spread = 5;
constexpr double damage = 5;
constexpr int muzzleSparks = 6;

// Seconds.
constexpr double d_time = 1.2;
constexpr double smokeTime = 0.01;

const ObjectTypes<obj_fx_bullet_plasma> types;

}  // namespace

void obj_fx_bullet_plasma::create() {
  global.shake += 4;
  ++global.fireCount;
  image_speed = 0.2F;
  alarm[0] = d_time * room_speed();
  alarm[1] = smokeTime * room_speed();
  image_angle = global.aimAngle + random_range(-spread, spread);
  motion_add(image_angle, bspeed);
  glow.light<obj_fx_plasmaDiskXS>(*this);
  instance_create<obj_fx_plasmaDiskS>(x, y);
  for (int i = 0; i < muzzleSparks; ++i) instance_create<obj_fx_plasmaSpark>(x, y);
}

void obj_fx_bullet_plasma::alarm1() {
  instance_create<obj_fx_plasmaSpark>(x, y);
  // An alarm rings only once, so it is set anew for the next spark.
  alarm[1] = smokeTime * room_speed();
}

void obj_fx_bullet_plasma::collisions() {
  on_collision<obj_par_shootableDeco>(scr_hitShootableDeco);
  on_collision<obj_par_ShootableEnt>([&](obj_par_ShootableEnt& victim) {
    scr_damageEnemy(victim, damage);
    instance_destroy();
  });
  // Tested after the victims, so a bolt that touches both still does its damage.
  if (place_meeting<obj_par_Solid>(x, y)) instance_destroy();
}

void obj_fx_bullet_plasma::onDestroy() {
  instance_create<obj_fx_plasmaImpact>(x, y);
  glow.putOut();
}

}  // namespace ixla
