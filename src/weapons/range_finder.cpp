#include "weapons/range_finder.hpp"

#include "core/maths.hpp"

namespace ixla {

std::optional<double> scr_rangeFinder(const Instance& self, Point from, double dir, double range, const ObjectType& obj,
                                      bool prec) {
  Point stride = pointAlong({}, range, dir);
  Point end = pointAlong(from, range, dir);
  const auto blocked = [&] { return self.find_on_line(obj, from, end, prec) != nullptr; };
  if (!blocked()) return std::nullopt;
  // Bisection: about eleven line tests for a whole shot, in place of one for each pixel.
  while (at_least(abs(stride.x), 1) || at_least(abs(stride.y), 1)) {
    stride = {stride.x / 2, stride.y / 2};
    const int way = blocked() ? -1 : 1;
    end = {end.x + way * stride.x, end.y + way * stride.y};
  }
  return point_distance(from.x, from.y, end.x, end.y);
}

}  // namespace ixla
