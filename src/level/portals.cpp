/*
 * Moves the player between rooms through portals whose targets come from the room's settings. An
 * ordinary portal checks touch and facing in its step, then hands the player to its link, which
 * stores the respawn point, asks for the room and sets the new position. Portals that change the
 * player's form destroy the old body instead of moving it.
 */
#include "level/portals.hpp"

#include "core/debug.hpp"
#include "core/global.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"
#include "player/mech.hpp"
#include "world/backdrop.hpp"

namespace ixla {
namespace {

// The highest arrival coordinate a portal's settings may give, on either axis.
constexpr int largestRoom = 4096;

/// Once the death overlay has opened, only it may bring the player back.
obj_ixla* playerEntering(const Instance& portal) {
  auto* player = portal.instance_place<obj_ixla>(portal.x, portal.y);
  // Null stands both for no touch and for a player who is dying, so callers need a single test.
  return player && !player->triggeredDeath ? player : nullptr;
}

/// The visible way between two rooms. Its arrow shows the way through.
class obj_lvl_ent_portal : public Object<obj_lvl_ent_portal, obj_par_lvlent_portal> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_portal", .sprite = spr_lvl_ent_portal, .depth = -10};

  // A direction of 1 picks frame 1, -1 picks frame 2, and 0 picks frame 0. It depends on the link,
  // so the settings must have been read before.
  void roomStart() override { image_index = link.directionOut > 0 ? 1 : link.directionOut < 0 ? 2 : 0; }
  void draw() override {
    draw_self();
    drawDebugTarget(true);
  }
};

/// Leads to a room that brings its own body for the player, and its own backdrop.
class FormChangePortal : public obj_par_lvlent_portal {
 public:
  void draw() override { drawDebugTarget(false); }

 protected:
  void leaveBehind(Instance& body) const {
    // The room changes only after the event, so the lines below still run in the old one.
    room_goto(link.goToRoom);
    body.instance_destroy();
    instance_destroy_all<obj_lvldat_BGFactory>();
  }
};

class obj_lvl_ent_portalInv : public Object<obj_lvl_ent_portalInv, FormChangePortal> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_portalInv", .sprite = spr_editor_RoomJump, .depth = -10, .visible = false};

  /// It goes before the room does; the rest of its step still runs.
  void step() override {
    auto* player = playerEntering(*this);
    if (!player) return;
    instance_destroy();
    leaveBehind(*player);
  }
};

class obj_lvl_ent_portalMechLvl : public Object<obj_lvl_ent_portalMechLvl, FormChangePortal> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_portalMechLvl", .sprite = spr_editor_portalInv, .depth = -10, .visible = false};

  void step() override {
    // Looks for the mech alone; a player on foot does not set it off.
    if (auto* mech = instance_place<obj_ixla_mech>(x, y)) leaveBehind(*mech);
  }
};

const ObjectTypes<obj_par_lvlent_portal, obj_lvl_ent_portal, obj_lvl_ent_portalInv, obj_lvl_ent_portalMechLvl> types;

}  // namespace

void PortalLink::read(Settings& settings) {
  settings.read("directionOut", directionOut, -1, 1);
  settings.read("goToRoom", goToRoom);
  settings.read("exitSpawnToX", exitSpawnToX, 0, largestRoom);
  settings.read("exitSpawnToY", exitSpawnToY, 0, largestRoom);
}

void PortalLink::carry(obj_ixla& player) const {
  global.pSpawnX = respawnPoint().x;
  global.pSpawnY = respawnPoint().y;
  global.pSpawnFacingOut = directionOut;
  room_goto(goToRoom);
  // The position is set before the call below, which thus gets the player already at the arrival
  // point.
  player.x = arrival().x;
  player.y = arrival().y;
  scr_player_roomChangeSpawn(player);
}

void obj_par_lvlent_portal::step() {
  auto* player = playerEntering(*this);
  // Touch is not enough: with a directionOut of 1, a player facing -1 can stand in the portal
  // without being sent through.
  if (player && player->facing == link.directionOut) link.carry(*player);
}

void obj_par_lvlent_portal::drawDebugTarget(bool withArrival) const {
  if (!global.debugOverlay) return;
  drawDebugBox(bbox());
  draw_set_colour(c_green);
  draw_text(x, y - 64, "To Room N: " + string(link.goToRoom.index));
  if (withArrival) {
    draw_text(x, y - 48, "X: " + string(link.exitSpawnToX));
    draw_text(x, y - 32, "Y: " + string(link.exitSpawnToY));
  }
  // The drawing colour is shared by whatever is drawn next, so the green must not be left behind.
  draw_set_colour(c_white);
}

}  // namespace ixla
