#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "level/portals.hpp"

namespace ixla::routes {

/// A sort of thing that the player must be able to get to.
struct GoalKind {
  enum Role {
    exit,     ///< Leads to another room.
    ending,   ///< Ends the stage.
    talker,   ///< Locks the player for a while.
    station,  ///< Is used standing, with the up key.
    target,   ///< Is kicked, standing.
    marker,   ///< Is only passed.
  };

  std::string_view object;
  std::string_view label;
  Role role;
  std::string_view proof;  ///< Replay commands that pass only once it has been reached.
  int shift = 0;           ///< It feels for the player this far to its right.
};

struct Goal {
  const GoalKind* kind = nullptr;
  Point place;
  PortalLink link;  ///< Of an exit.

  bool endsVisit() const { return kind->role == GoalKind::exit || kind->role == GoalKind::ending; }
  std::string name() const;
};

struct Start {
  enum Kind { placed, arrival, respawn };

  Kind kind = placed;
  Point place;
  PortalLink link;  ///< The portal that leads here, unless the player is placed.

  std::string name() const;
};

struct Way {
  Room room;
  Start start;
  Goal goal;

  std::string name() const { return start.name() + " -> " + goal.name(); }
  /// The line with which it begins in its room's route file.
  std::string heading() const { return "# " + name() + '\n'; }
};

std::vector<Goal> goalsOf(Room room);
/// From each arrival and from the placed player to every goal, and from each respawn point onwards.
std::vector<Way> waysOf(Room room);

/// The object that bars the way to the end of the city until its targets have fallen.
inline constexpr std::string_view door = "obj_lvl_ent_doorLarge";
bool hasDoors(Room room);

std::filesystem::path routeFileOf(Room room);

}  // namespace ixla::routes
