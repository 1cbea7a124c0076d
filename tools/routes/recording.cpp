/*
 * Searches for a way through a room, writes it as replay commands, and accepts it only after
 * playing that text in the whole game. The run-up comes first, because the search starts from the
 * room and body as they are running at that moment. Attempts return their failures as a fault,
 * while playWays throws them.
 */
#include "routes/recording.hpp"

#include <sstream>

#include "core/global.hpp"
#include "routes/run_up.hpp"
#include "routes/search.hpp"
#include "session/replay.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"

namespace ixla::routes {
namespace {

/// The lines from one comment up to the next, and the number of the first.
struct Part {
  std::string heading;
  int firstLine = 1;
  std::string commands;
};

std::vector<Part> partsOf(const std::string& replay) {
  // The first part has no heading and takes any lines before the first comment.
  std::vector<Part> parts(1);
  std::istringstream lines(replay);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with("# ")) parts.push_back({line.substr(2), number});
    // The comment line is kept too, so that lines counted from firstLine agree with those of the
    // whole replay.
    parts.back().commands += line + '\n';
  }
  return parts;
}

std::string placeOfPlayer() {
  for (const Instance* instance : every_object.instances) {
    if (isPlayerForm(instance->type())) return nameOf(Point{instance->x, instance->y});
  }
  return "nowhere";
}

std::string proofOf(const Goal& goal) {
  if (goal.kind->role != GoalKind::exit) return std::string(goal.kind->proof);
  return "expect room " + nameOf(goal.link.goToRoom) + '\n';
}

std::string describeFailure(const Finding& finding, const Goal& goal) {
  const Point nearest = finding.nearest;
  return std::string(finding.sealedOff ? "sealed off" : "not found") + "; got as far as " + nameOf(finding.furthest) +
         "; came nearest at " + nameOf(nearest) + ", " +
         string(round(point_distance(nearest.x, nearest.y, goal.place.x, goal.place.y))) + " pixels away";
}

// The handler after the body also covers the run-up and the search, so a std::runtime_error there
// becomes a fault and the next way can still be tried.
Recording attempt(Session& session, const Way& way, Doors doors) try {
  const std::string runUp = runUpTo(session, way, doors);
  const Finding finding = search(courseTo({way.goal}));
  if (!finding.moves) return {.fault = describeFailure(finding, way.goal)};

  const std::vector<Keys> steps = stepsOf(*finding.moves);
  // The time covers the way alone, without the run-up: 150 steps at 60 a second would be 2.5
  // seconds.
  const Recording recording{way.heading() + runUp + commandsFor(steps) + proofOf(way.goal),
                            static_cast<double>(steps.size()) / room_speed()};
  try {
    // The search moved the body while the rest of the room stood still. Here everything moves, so
    // a way that was found can still fail.
    playWays(session, recording.replay);
  } catch (const std::runtime_error& error) {
    return {.fault = std::string("found, but it fails in the whole game: ") + error.what()};
  }
  return recording;
} catch (const std::runtime_error& error) {
  return {.fault = error.what()};
}

}  // namespace

/// The doors open when the targets have fallen, so exits and targets may not lie behind them, and the ending must.
Recording record(Session& session, const Way& way) {
  const GoalKind::Role role = way.goal.kind->role;
  Recording shut = attempt(session, way, Doors::shut);
  if (!hasDoors(way.room) || role == GoalKind::exit || role == GoalKind::target) return shut;
  // An empty replay means either that nothing was found or that the way failed when played; both
  // lead to a second attempt.
  if (shut.replay.empty()) return attempt(session, way, Doors::removed);
  if (role == GoalKind::ending) shut.fault = "can be reached while the doors are shut";
  return shut;
}

void playWays(Session& session, const std::string& replay) {
  // A player who dies and comes back may still reach the goal, but that is no way through.
  const struct Watch {
    Session& session;
    // Runs on a throw as well, so the check for deaths does not stay behind on the session.
    ~Watch() { session.afterStep = nullptr; }
  } watch{session};
  // The count is taken once, before the first part, and a death in any part stops the replay at
  // that step.
  session.afterStep = [deathsBefore = global.totalRetries] {
    if (global.totalRetries > deathsBefore) {
      throw std::runtime_error("the player dies in " + nameOf(room()) + " at " + placeOfPlayer());
    }
  };
  for (const Part& part : partsOf(replay)) {
    try {
      runReplay(session, part.commands, part.firstLine);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("the way \"" + part.heading + "\", " + error.what());
    }
  }
}

}  // namespace ixla::routes
