/*
 * Brings a session into a chosen room and rearranges what stands there. enterRoom decides between
 * a plain jump and an arrival through a portal, and either way beginStageOf first passes through
 * the main menu to start the stage afresh. The editing functions work on whatever world is
 * current, so a session has to be running. Clearing comes before filling, because clearRoom
 * replaces the grid in which fillWithGround marks its cells.
 */
#include "session/scene.hpp"

#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/progress.hpp"
#include "interface/run_flow.hpp"
#include "player/intro_runner.hpp"
#include "player/ixla.hpp"
#include "player/jet.hpp"
#include "player/mech.hpp"
#include "session/session.hpp"
#include "world/autotile.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

using engine::World;

/// Where each stage's player on foot is placed.
constexpr std::array playerRooms{rm_sc01_spawn, gs01_spawnCenter, rm_sc02_spawn, rm_sc03_spawn};

bool placesPlayer(Room target) {
  return std::ranges::any_of(planOf(target).instances, [](const auto& placed) { return isPlayerForm(*placed.type); });
}

bool isScreen(Room target) { return !planOf(target).view; }

// Counts the stage starts at or before the room, leaving out the first entry of lvlSpawn. If the
// later starts had indexes 10, 20 and 30, room 25 would be in stage 2 and room 5 in stage 0. The
// story room is answered first, since the screen test or the count could give another number.
int stageOf(Room target) {
  if (target == out00_story) return maxlvls;
  if (isScreen(target)) return 0;
  return static_cast<int>(
      std::ranges::count_if(std::span(lvlSpawn).subspan(1), [&](Room start) { return start.index <= target.index; }));
}

// Callers look at the new room straight away, as enterThrough does for its player, so the change
// must be complete on return.
void goTo(Room target) {
  room_goto(target);
  World::current().settle();
}

/// Leaves whatever is going on, by way of the main menu, and starts a stage as PLAY does.
void beginStageOf(Room target) {
  // Deactivated instances are passed over by functions that go through instances, so they are
  // woken before the stage is dismantled.
  instance_activate_all();
  dismantleStage();
  scr_resetLvLStatsFull();
  global.pauseGameState = true;
  global.countTime = false;
  goTo(men_Main);
  global.currentlvl = stageOf(target);
  global.pauseGameState = isScreen(target);
  if (isScreen(target)) return;
  global.countTimeFull = global.currentlvl == 0;
  global.gameMode = global.currentlvl == 0 ? HARD : NORMAL;
  scr_dj_playRNDTrack();
}

}  // namespace

bool isPlayerForm(const ObjectType& type) {
  // Compared by address, so only these exact types count and a descendant of one does not.
  constexpr std::array forms{&object_type<obj_ixla>, &object_type<obj_ixla_mech>, &object_type<obj_ixla_noise>,
                             &object_type<obj_ixla_jet>};
  return std::ranges::count(forms, &type) > 0;
}

std::vector<Entrance> entrancesOf(Room target) {
  // Nothing leads to the old hangar any more; it is entered as the one that took its place is.
  const Room linked = target == rm_ailab_hangarold ? rm_ailab_hangar : target;
  std::vector<Entrance> entrances;
  for (Room from{0}; from.index < std::ssize(gameAssets().rooms); ++from.index) {
    for (const engine::Placement& placed : planOf(from).instances) {
      if (!placed.type->is(object_type<obj_par_lvlent_portal>)) continue;
      Settings settings(placed.settings);
      PortalLink link;
      link.read(settings);
      if (link.goToRoom != linked || link.directionOut == 0) continue;
      // For the old hangar the link found names the new one, so it is turned to the room that was
      // asked for.
      link.goToRoom = target;
      entrances.push_back({from, link});
    }
  }
  return entrances;
}

// The stage has to begin first, because it sets the currentlvl that picks the start room: stage 2
// begins in rm_sc02_spawn. That room supplies the player, who must still be there in the portal's
// room to be carried on.
void enterThrough(const Entrance& entrance) {
  beginStageOf(entrance.link.goToRoom);
  goTo(playerRooms[global.currentlvl]);
  // Some rooms keep the backdrop of the one before.
  goTo(entrance.from);
  obj_ixla& player = *instance_first<obj_ixla>();
  player.facing = entrance.link.directionOut;
  entrance.link.carry(player);
  World::current().settle();
}

void enterRoom(Room target) {
  // A room that places its own player is entered directly, even when portals lead to it.
  if (const auto entrances = entrancesOf(target); !entrances.empty() && !placesPlayer(target)) {
    enterThrough(entrances.front());
  } else {
    beginStageOf(target);
    // beginStageOf has already ended in the main menu, so it is not entered twice.
    if (target != men_Main) goTo(target);
  }
}

void clearRoom() {
  World& world = World::current();
  for (Instance* instance : every_object.instances) {
    if (instance->is_placed() && !isPlayerForm(instance->type())) world.remove(*instance);
  }
  // Takes solids whatever is_placed says of them, so ground from an earlier fillWithGround goes
  // too.
  removeAll(object_type<obj_par_Solid>);
  std::erase_if(world.tiles(), [](const engine::TileLayer& layer) { return layer.depth == mainLayer; });
  global.lvldat_mp_grid = mp_grid_create(global.cellsW, global.cellsH, tile_size);
  // A cutscene that is gone would never let go.
  global.playerLocked = false;
}

// Each cell gets a solid, a mark in the grid and a tile, which have to agree. The far edges count:
// with cells of 32, a box from 40 to 64 reaches columns 1 and 2.
void fillWithGround(const Box& area) {
  for (int cx = area.left / tile_size; cx * tile_size <= area.right; ++cx) {
    for (int cy = area.top / tile_size; cy * tile_size <= area.bottom; ++cy) {
      instance_create<obj_sol_Block>(cx * tile_size, cy * tile_size);
      mp_grid_add_cell(global.lvldat_mp_grid, cx, cy);
      scr_makeTile(cx, cy, styleOfShape(0), concrete);
    }
  }
}

void removeAll(const ObjectType& type) {
  for (Instance* instance : type.instances) World::current().remove(*instance);
  World::current().settle();
}

void moveTo(Instance& instance, Point place) {
  if (instance.type().info.fixed) {
    // It is filed by its place, so another takes over from it.
    World::current().remove(instance);
    // Only type, place, scale and angle go over to the new instance, and the caller's reference
    // still means the removed one.
    World::current().create(
        {&instance.type(), place.x, place.y, instance.image_xscale, instance.image_yscale, instance.image_angle});
    return;
  }
  instance.x = place.x;
  instance.y = place.y;
  // Speed, path and an entity's own vx and vy each move it separately, so all are stopped.
  instance.set_speed(0);
  instance.path_start({}, 0);
  if (auto* entity = instance.as<obj_par_Entity>()) entity->vx = entity->vy = 0;
}

}  // namespace ixla
