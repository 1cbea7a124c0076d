#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "routes/distance_field.hpp"

namespace ixla::routes {

/// How many moves a search tries before it gives up.
inline constexpr int usualPatience = 400'000;

/// How to search, for a body that is in the middle of play.
struct Manner {
  Keys held;  ///< The keys that are down already.
  int patience = usualPatience;
  float ballCost = 0;  ///< Each move as a ball counts as so many steps longer.
  /// Other moments at which the search may end, besides the goals.
  std::function<bool(const Motion&, Keys held)> willDo;
};

struct Finding {
  std::optional<Moves> moves;
  Point furthest;                 ///< Where it had the least of the way left to go.
  Point nearest;                  ///< Where it came nearest to a goal, as the crow flies.
  bool sealedOff = false;         ///< Walls and hazards leave no gap to look for.
  std::vector<Motion> footholds;  ///< The first moment on the ground in each cell that it came to.
};

/// Looks for moves that take the body from where it is to a goal, and leaves it where it was. What it finds is brisk,
/// but seldom the fastest. With no goals it roams as widely as it can.
Finding search(const Course& course, int patience = usualPatience);
Finding search(const Course& course, const DistanceField& field, const Manner& manner);

}  // namespace ixla::routes
