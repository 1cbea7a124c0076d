/*
 * Throws a shot out from the muzzle and steers it back to the player. It flies out until its timer
 * runs out or it hits an enemy; either sets flyHome, which stays set and switches step() from
 * flyOut() to pullHome(). The trip ends in collisions(), where the catch sets droneHome, without
 * which throwDrone() won't throw again.
 */
#include "weapons/drone.hpp"

#include "core/debug.hpp"
#include "core/global.hpp"
#include "effects/lights.hpp"
#include "player/ixla.hpp"
#include "weapons/damage.hpp"

namespace ixla {
namespace {

constexpr double bspeed = 12;
constexpr double damage = 5;
constexpr double throwSpread = 5;
constexpr double homingSpread = 4;
/// It makes for a point this far above the player's origin.
constexpr double handHeight = 10;

struct obj_fx_bulletDrone_glow : Object<obj_fx_bulletDrone_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_fx_bulletDrone_glow", .sprite = spr_fx_bulletDrone_glow, .depth = -10};

  void create() override { shine(0.15F, 0.75F); }
};

const ObjectTypes<obj_fx_bulletDrone, obj_fx_bulletDrone_glow> types;

}  // namespace

void obj_fx_bulletDrone::create() {
  ++global.fireCount;
  image_speed = 0.5F;
  glow.light<obj_fx_bulletDrone_glow>(*this);
  image_angle = global.aimAngle + random_range(-throwSpread, throwSpread);
  motion_add(image_angle, bspeed);
  friction = 0.075F;
}

void obj_fx_bulletDrone::step() {
  glow.moveTo(*this);
  flyHome ? pullHome() : flyOut();
  // Each pull adds 6 to whatever speed is left, so without this cap they would build up past 12.
  if (is_above(speed(), bspeed)) set_speed(bspeed);
}

void obj_fx_bulletDrone::flyOut() {
  d_timer.count();
  // Reached only while flyHome is false, so this can't undo a turn brought on by a hit.
  flyHome = d_timer.isOverdue();
  if (!flyHome && place_meeting<obj_par_Solid>(x, y)) move_bounce_solid();
}

void obj_fx_bulletDrone::pullHome() {
  const auto* player = instance_first<obj_ixla>();
  if (!player || !r_timer.tick()) return;
  const double home = point_direction(x, y, player->x, player->y - handHeight);
  image_angle = home + random_range(-homingSpread, homingSpread);
  motion_add(image_angle, bspeed / 2);
}

void obj_fx_bulletDrone::collisions() {
  on_collision<obj_par_Enemy>([&](obj_par_Enemy& enemy) {
    scr_damageEnemy(enemy, damage);
    flyHome = true;
  });
  // The drone starts out at the player, who could otherwise catch it at once. Tested after the
  // enemies, so a hit in this same step already allows the catch.
  if (!flyHome) return;
  on_collision<obj_ixla>([&](obj_ixla& player) {
    instance_destroy();
    player.playSound(snd_ixla_shot_drone_catch, 10);
    player.droneHome = true;
  });
}

void obj_fx_bulletDrone::draw() {
  sprite_index = flyHome ? spr_fx_bullet_drone_closed : spr_fx_bullet_drone_open;
  // Its heading turns its box, never its picture.
  draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, c_white, image_alpha);
  drawDebugBox(bbox());
}

}  // namespace ixla
