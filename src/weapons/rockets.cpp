#include "weapons/rockets.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"
#include "effects/flashes.hpp"
#include "player/ixla.hpp"
#include "weapons/projectile.hpp"
#include "weapons/splash.hpp"

namespace ixla {
namespace {

constexpr double bspeed = 12;
constexpr double fric = 0.1;
constexpr double vyMax = 12;
/// The gravity on the player's rocket.
constexpr double drop = 0.1;

const ObjectTypes<obj_fx_bulletRox, obj_fx_turretRox> types;

}  // namespace

void Rocket::create() {
  RocketLike::create();
  instance_create<obj_fx_flashDiskS>(x, y);
  image_speed = 0.2F;
}

/// Whether it is on the ground is settled at the launch: a rocket that starts there skims along it.
void Rocket::steer() {
  if (onGround) {
    vx = scr_Approach(vx, 0, fric);
  } else {
    vy = scr_Approach(vy, vyMax, grav);
  }
}

void Rocket::drawPointing(double angle) const {
  draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, angle, c_white, image_alpha);
}

obj_fx_bulletRox::obj_fx_bulletRox() : Object(object_type<obj_par_ShootableEnt>, drop) {}

void obj_fx_bulletRox::create() {
  Parent::create();
  ++global.fireCount;
  ia = global.aimAngle;
  launchAlong(*this, ia, bspeed);
}

void obj_fx_bulletRox::strike(Instance* /*target*/) {
  friendlyBlast(*this);
  showBlast(*this);
}

obj_fx_turretRox::obj_fx_turretRox() : Object(object_type<obj_ixla>, 0) {}

void obj_fx_turretRox::steer() {
  if (!targetSet) launchAlong(*this, targetDir, bspeed);
  targetSet = true;
  Parent::steer();
}

void obj_fx_turretRox::strike(Instance* /*target*/) {
  blastPlayer(*this);
  showBlast(*this);
}

}  // namespace ixla
