/*
 * Brings the running game to where a way begins, then describes the room as a course for the
 * search. The constructor enters the room, removes disturbances, places the body and waits for it
 * to stand. Each stage adds its commands to one script, which can be played again to repeat the
 * setup. `courseTo` reads live instances, so the room must be running before it is called.
 */
#include "routes/scene.hpp"

#include <algorithm>
#include <set>

#include "player/ixla.hpp"
#include "session/replay.hpp"
#include "session/session.hpp"
#include "world/movement.hpp"

namespace ixla::routes {
namespace {

constexpr std::string_view door = "obj_lvl_ent_doorLarge";
constexpr std::string_view hazardTiles = "obj_lvl_ent_hz_";
/// Enemies, their parts and what brings them are known by how their names begin.
constexpr std::string_view enemies[]{"obj_enemy_", "obj_grabCrab", "obj_lvlevent_"};
constexpr int longestCutscene = 3000;  // steps
/// Well within the reach of a kick.
constexpr int kickReach = 16;

// A room can hold several instances of one type, so the one nearest to the goal's placement is
// taken.
const Instance& instanceOf(const Goal& goal) {
  const Instance* nearest = nullptr;
  const auto distanceTo = [&](const Instance& it) { return point_distance(it.x, it.y, goal.place.x, goal.place.y); };
  for (const Instance& it : with(*engine::find_type(goal.kind->object))) {
    if (!nearest || distanceTo(it) < distanceTo(*nearest)) nearest = &it;
  }
  if (!nearest) throw std::runtime_error("the " + goal.name() + " is gone before the way begins");
  return *nearest;
}

void addTriggers(std::vector<Trigger>& triggers, const Goal& goal) {
  const Instance* thing = &instanceOf(goal);
  if (goal.kind->role == GoalKind::target) {
    // A target can be kicked from either side: facing 1 gives an offset of -16, facing -1 gives
    // 16.
    for (const int facing : {-1, 1}) triggers.push_back({thing, facing, -facing * kickReach, true, true});
  } else {
    triggers.push_back({thing, goal.link.directionOut, goal.kind->shift, goal.kind->role == GoalKind::station});
  }
}

}  // namespace

Scene::Scene(Session& running, const Way& way, Doors doors) : session(running), room(way.room) {
  play("room " + nameOf(room) + '\n');
  removeDisturbances(way.goal, doors);
  // The game takes a step to see that the keys of the way before have been let go.
  play("step 1\n");
  if (way.start.kind != Start::placed) placeAt(way.start);
  waitUntilStanding();
}

// The lines run before they are recorded, so a line that throws never gets into the script.
void Scene::play(const std::string& lines) {
  runReplay(session, lines);
  script += lines;
}

void Scene::removeDisturbances(const Goal& goal, Doors doors) {
  // Names are gathered first and removed afterwards, so that the list of instances does not change
  // while it is walked. The set gives one command per type, however many instances there are.
  std::set<std::string_view> objects;
  for (const Instance* instance : every_object.instances) {
    const std::string_view name = instance->type().info.name;
    const bool isEnemy = std::ranges::any_of(enemies, [&](std::string_view start) { return name.starts_with(start); });
    if (isEnemy || (name == door && doors == Doors::removed)) objects.insert(name);
  }
  for (const Goal& other : goalsOf(room)) {
    // Talkers lock the player for a while, so every kind but the goal's own has to go.
    if (other.kind->role == GoalKind::talker && other.kind != goal.kind) objects.insert(other.kind->object);
  }
  for (const std::string_view name : objects) play("remove " + std::string(name) + '\n');
}

/// The player turns at the respawn point, which is clear of the portal that leads back.
void Scene::placeAt(const Start& start) {
  const auto moveTo = [&](Point place) { play("move obj_ixla " + nameOf(place) + '\n'); };
  if (findBody().facing != start.link.directionOut) {
    moveTo(start.link.respawnPoint());
    play(start.link.directionOut < 0 ? "tap A\n" : "tap D\n");
  }
  moveTo(start.place);
}

void Scene::waitUntilStanding() {
  int steps = 0;
  do {
    session.step();
    // The member `room` hides the function of that name, hence the qualifier.
    if (ixla::room() != room) throw std::runtime_error("a portal takes the player away at once");
    if (global.playerRespawning) throw std::runtime_error("the player dies where it begins");
    // This throws on step 3000 even if the body stands by then, so the longest wait that succeeds
    // is 2999 steps.
    if (++steps == longestCutscene) throw std::runtime_error("the player never gets to stand free");
  } while (global.playerLocked || !scr_OnGround(findBody()));
  if (solidAt(findBody(), 0, 0)) throw std::runtime_error("the player begins inside the ground");
  // The steps were taken on the session directly, so they are recorded here as a single command.
  script += "step " + std::to_string(steps) + '\n';
}

Runner& findBody() {
  for (Instance* instance : object_type<obj_par_Entity>.instances) {
    if (auto* body = dynamic_cast<Runner*>(instance)) return *body;
  }
  throw std::runtime_error("there is no player");
}

Course courseTo(const std::vector<Goal>& goals) {
  Course course{.body = &findBody()};
  course.canRoll = course.body->as<obj_ixla>() != nullptr;
  for (const Goal& goal : goalsOf(room())) {
    // Goals are matched by name. A way out that is not listed is shunned, while an unlisted
    // talker, target or marker is left out. An empty list therefore shuns every way out and gives
    // no goals.
    if (std::ranges::count(goals, goal.name(), &Goal::name) > 0) {
      addTriggers(course.goals, goal);
    } else if (goal.endsVisit()) {
      addTriggers(course.shunned, goal);
    }
    if (goal.kind->role == GoalKind::station) course.terminals.push_back(instanceOf(goal).bbox());
  }
  // Hazard tiles harm only the player on foot.
  for (const Instance* instance : every_object.instances) {
    if (course.canRoll && instance->type().info.name.starts_with(hazardTiles))
      course.hazards.push_back(instance->bbox());
  }
  return course;
}

bool hasDoors(Room room) {
  return std::ranges::any_of(gameAssets().rooms[room.index].instances,
                             [](const engine::Placement& placed) { return placed.type->info.name == door; });
}

}  // namespace ixla::routes
