#pragma once

#include <optional>
#include <vector>

#include "routes/course.hpp"

namespace ixla::routes {

/// How many moves a search tries before it gives up.
inline constexpr int usualPatience = 400'000;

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

}  // namespace ixla::routes
