/*
 * Works out what a room asks of the player: its goals, the places where the player may begin, and
 * the ways that join the two. Goals come from matching the room's placements against a table of
 * object names. Starts come from placed players and from the entrances that lead into the room.
 * The names built here also serve as identities, by which duplicate ways are dropped.
 */
#include "routes/ways.hpp"

#include <algorithm>

#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"

namespace ixla::routes {
namespace {

// Objects are matched by their whole name, so a variant of a portal needs a row of its own. Goals
// keep pointers into this table.
constexpr GoalKind goalKinds[]{
    {"obj_lvl_ent_portal", "portal", GoalKind::exit},
    {"obj_lvl_ent_portalInv", "portal", GoalKind::exit},
    {"obj_lvl_ent_portalMechLvl", "portal", GoalKind::exit},
    {"obj_lvl_ent_noisePortal", "portal", GoalKind::exit},
    {"obj_lvl_ent_endLvL", "end trigger", GoalKind::ending, "expect obj_ui_LvLComplete 1\n"},
    {"obj_npc_mechWalk", "parked mech", GoalKind::ending, "expect obj_ixla 0\n", -64},
    {"obj_ent_infoBall", "info ball", GoalKind::talker, "expect obj_ui_ingameInfoBallTxt 1\n"},
    {"obj_npc_rufus", "Rufus", GoalKind::talker, "expect obj_ui_ingameTalk 1\n"},
    {"obj_ent_wpnSpawn", "weapon station", GoalKind::station, "step 1\ntap W\nexpect obj_ent_wpnSelectionUI 1\n"},
    {"obj_lvl_ent_bitBoxBig", "bit box", GoalKind::target,
     "tap E\nstep 40\ntap E\nstep 40\ntap E\nstep 40\nexpect obj_lvl_ent_bitBoxBig 0\n"},
    {"obj_lvl_ent_PacifistCheck", "pacifist check", GoalKind::marker, "expect obj_lvl_ent_PacifistCheck 0\n"},
};

/// The goal that carries on from an entrance: a way out other than the one back, where there is one.
const Goal* onwardGoal(const std::vector<Goal>& goals, Room cameFrom) {
  // The lowest rank wins: 0 for an exit to another room than the one the player came from, 1 for
  // an ending, 2 for the exit back, 3 for the rest. Among equals the first placed is taken. The
  // result points into `goals`, and is null when there are none.
  const auto rank = [&](const Goal& goal) {
    if (goal.kind->role != GoalKind::exit) return goal.endsVisit() ? 1 : 3;
    return goal.link.goToRoom == cameFrom ? 2 : 0;
  };
  return goals.empty() ? nullptr : &*std::ranges::min_element(goals, {}, rank);
}

}  // namespace

std::string Goal::name() const {
  const std::string name = std::string(kind->label) + ' ' + nameOf(place);
  return kind->role == GoalKind::exit ? name + " to " + nameOf(link.goToRoom) : name;
}

std::string Start::name() const {
  // The order must match that of `Start::Kind`, which is used as the index.
  constexpr std::array labels{"start ", "arrival ", "respawn "};
  return labels[kind] + nameOf(place);
}

std::vector<Goal> goalsOf(Room room) {
  std::vector<Goal> goals;
  for (const engine::Placement& placed : planOf(room).instances) {
    const auto* kind = std::ranges::find(goalKinds, placed.type->info.name, &GoalKind::object);
    if (kind == std::end(goalKinds)) continue;
    Settings settings(placed.settings);
    goals.emplace_back(Goal{kind, {placed.x, placed.y}}).link.read(settings);
  }
  return goals;
}

std::vector<Way> waysOf(Room room) {
  const std::vector<Goal> goals = goalsOf(room);
  std::vector<Way> ways;
  const auto add = [&](const Start& start, const Goal& goal) {
    const Way way{room, start, goal};
    // Two entrances that put the player at the same place make ways of the same name, and only the
    // first is kept.
    if (std::ranges::count(ways, way.name(), &Way::name) == 0) ways.push_back(way);
  };
  for (const engine::Placement& placed : planOf(room).instances) {
    if (!isPlayerForm(*placed.type)) continue;
    for (const Goal& goal : goals) add({Start::placed, {placed.x, placed.y}}, goal);
  }
  for (const auto& [from, link] : entrancesOf(room)) {
    for (const Goal& goal : goals) add({Start::arrival, link.arrival(), link}, goal);
    // An arrival is paired with every goal, but a respawn point only with the one that leads
    // onwards.
    if (const Goal* onward = onwardGoal(goals, from)) add({Start::respawn, link.respawnPoint(), link}, *onward);
  }
  return ways;
}

bool hasDoors(Room room) {
  return std::ranges::any_of(planOf(room).instances, [](const auto& placed) { return placed.type->info.name == door; });
}

std::filesystem::path routeFileOf(Room room) {
  return sourceFolder() / "tests" / "routes" / (nameOf(room) + ".replay");
}

}  // namespace ixla::routes
