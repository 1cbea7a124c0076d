#include "weapons/weapon_spawn.hpp"

#include "core/debug.hpp"
#include "player/controls.hpp"
#include "player/ixla.hpp"
#include "weapons/terminal.hpp"

namespace ixla {

/// The picture of the gun on offer.
class obj_lvl_ent_wpnPickup : public Object<obj_lvl_ent_wpnPickup> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_wpnPickup", .sprite = spr_lvl_ent_wpnPickupNailer, .depth = 45};

  void create() override { image_speed = 0.2F; }

  /// Guns share pictures, and two weapons have none: for those the last one stays.
  void show(Weapon weapon) {
    switch (weapon) {
      case Weapon::nailGun:
      case Weapon::plasmaGun:
      case Weapon::sawGun: sprite_index = spr_lvl_ent_wpnPickupNailer; break;
      case Weapon::sprayGun: sprite_index = spr_lvl_ent_wpnPickupSG; break;
      case Weapon::proximityLauncher:
      case Weapon::railGun: sprite_index = spr_lvl_ent_wpnPickupProx; break;
      case Weapon::rocketLauncher: sprite_index = spr_lvl_ent_wpnPickupRox; break;
      case Weapon::drone:
      case Weapon::blitzGun: break;
    }
  }
};

namespace {

constexpr double restTime = 3;  // seconds

/// The part of the station that stands in front of the player.
struct obj_ent_wpnSpawnFG : Object<obj_ent_wpnSpawnFG> {
  static constexpr ObjectInfo info{.name = "obj_ent_wpnSpawnFG", .sprite = spr_ent_wpnSpawnFG, .depth = 30};
};

/// It has a frame for each weapon.
struct obj_ent_wpnSpawnFGIc : Object<obj_ent_wpnSpawnFGIc> {
  static constexpr ObjectInfo info{.name = "obj_ent_wpnSpawnFGIc", .sprite = spr_ent_wpnSpawnFGIc, .depth = 29};

  void create() override { image_speed = 0; }
};

/// A terminal lifts the locks as it closes, so it must not open while something else holds the player.
bool playerAsksForTerminal() { return !global.playerRespawning && !global.playerLocked && asksForUp(); }

const ObjectTypes<obj_ent_wpnSpawn, obj_lvl_ent_wpnPickup, obj_ent_wpnSpawnFG, obj_ent_wpnSpawnFGIc> types;

}  // namespace

void obj_ent_wpnSpawn::create() {
  restock();
  instance_create<obj_ent_wpnSpawnFG>(x, y);
  icon = instance_create<obj_ent_wpnSpawnFGIc>(x - 8, y + 7);
}

void obj_ent_wpnSpawn::restock() {
  wpn = instance_create<obj_lvl_ent_wpnPickup>(x, y);
  loaded = true;
}

void obj_ent_wpnSpawn::step() {
  if (!loaded) return;
  shuffleOffer();
  if (place_meeting<obj_ixla>(x, y) && playerAsksForTerminal()) openTerminal();
}

/// The drone never comes up by itself; the player has to browse to it.
void obj_ent_wpnSpawn::shuffleOffer() {
  if (!timer.tick()) return;
  offer(static_cast<Weapon>(irandom_range(1, weaponKinds - 1)));
  if (wpn) wpn->show(activeWpn);
}

void obj_ent_wpnSpawn::offer(Weapon weapon) {
  activeWpn = weapon;
  if (icon) icon->image_index = static_cast<int>(weapon);
}

void obj_ent_wpnSpawn::openTerminal() {
  loaded = false;
  auto& terminal = instance_create<obj_ent_wpnSelectionUI>(0, 0);
  terminal.parDispenser = this;
  terminal.wpnSel = activeWpn;
}

void obj_ent_wpnSpawn::rest() {
  wpn.destroy();
  alarm[0] = room_speed() * restTime;
}

void obj_ent_wpnSpawn::draw() {
  draw_self();
  if (loaded && place_meeting<obj_ixla>(x, y)) draw_sprite(spr_ent_wpnPickupArrow_UP, 0, x, y - 42);
  if (!global.debugOverlay) return;
  draw_set_colour(c_silver);
  draw_text(x, y - 48, "WPN TYPE: " + string(static_cast<int>(activeWpn)));
  drawDebugBox(bbox());
}

}  // namespace ixla
