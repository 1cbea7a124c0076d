#pragma once

#include "platform/runtime/grid.hpp"
#include "routes/course.hpp"

namespace ixla::routes {

/// A guess, for every place in the room, of the pixels left to travel to a goal. It knows about walls and hazards, and
/// that nobody rises or gets far through empty air.
class DistanceField {
 public:
  explicit DistanceField(const Course& course);

  float at(Point place) const;
  /// Whether walls and hazards close off the goals from this place altogether.
  bool isSealedOff(Point place) const;

 private:
  Grid<float> distances;
};

}  // namespace ixla::routes
