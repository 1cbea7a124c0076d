#include "routes/run_up.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "core/global.hpp"
#include "routes/course.hpp"
#include "session/transcript.hpp"
#include "session/words.hpp"
#include "world/movement.hpp"

namespace ixla::routes {
namespace {

/// Enemies, their parts and what brings them are known by how their names begin.
constexpr std::string_view enemies[]{"obj_enemy_", "obj_grabCrab", "obj_lvlevent_"};

void removeDisturbances(Transcript& script, const Way& way, Doors doors) {
  std::set<std::string_view> objects;
  for (const Instance* instance : every_object.instances) {
    const std::string_view name = instance->type().info.name;
    const bool isEnemy = std::ranges::any_of(enemies, [&](std::string_view start) { return name.starts_with(start); });
    if (isEnemy || (name == door && doors == Doors::removed)) objects.insert(name);
  }
  for (const Goal& other : goalsOf(way.room)) {
    if (other.kind->role == GoalKind::talker && other.kind != way.goal.kind) objects.insert(other.kind->object);
  }
  for (const std::string_view name : objects) script.play("remove " + std::string(name) + '\n');
}

/// The player turns at the respawn point, which is clear of the portal that leads back.
void placeAt(Transcript& script, const Start& start) {
  const auto moveTo = [&](Point place) { script.play("move obj_ixla " + nameOf(place) + '\n'); };
  if (findBody().facing != start.link.directionOut) {
    moveTo(start.link.respawnPoint());
    script.play(start.link.directionOut < 0 ? "tap A\n" : "tap D\n");
  }
  moveTo(start.place);
}

bool standsFreeIn(Room wanted) {
  if (room() != wanted) throw std::runtime_error("a portal takes the player away at once");
  if (global.playerRespawning) throw std::runtime_error("the player dies where it begins");
  return !global.playerLocked && scr_OnGround(findBody());
}

}  // namespace

std::string runUpTo(Session& session, const Way& way, Doors doors) {
  Transcript script(session);
  script.play("room " + nameOf(way.room) + '\n');
  removeDisturbances(script, way, doors);
  // The game takes a step to see that the keys of the way before have been let go.
  script.play("step 1\n");
  if (way.start.kind != Start::placed) placeAt(script, way.start);

  // Only a step shows what becomes of a player who is put there.
  bool hasStepped = false;
  script.waitUntil([&] { return std::exchange(hasStepped, true) && standsFreeIn(way.room); },
                   "the player never gets to stand free");
  if (solidAt(findBody(), 0, 0)) throw std::runtime_error("the player begins inside the ground");
  return script.text();
}

}  // namespace ixla::routes
