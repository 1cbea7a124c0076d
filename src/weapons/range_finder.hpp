#pragma once

#include <optional>
#include <vector>

#include "resources/resources.hpp"

namespace ixla {

// None of these queries finds `self`. With `prec` they mind per-pixel masks; without it, only boxes.

/// How far along the ray the first instance of `obj` begins, to within a pixel; nothing if none does within `range`.
std::optional<double> scr_rangeFinder(const Instance& self, Point from, double dir, double range, const ObjectType& obj,
                                      bool prec);

/// The same from where `self` is.
template <class T>
std::optional<double> scr_rangeFinder(const Instance& self, double dir, double range, bool prec) {
  return scr_rangeFinder(self, {self.x, self.y}, dir, range, object_type<T>, prec);
}

/// Every `T` but `self` that passes the test, oldest first.
template <class T, class Test>
std::vector<T*> othersWhere(const Instance& self, Test test) {
  std::vector<T*> found;
  for (T& other : with<T>()) {
    if (&other != &self && test(other)) found.push_back(&other);
  }
  return found;
}

template <class T>
std::vector<T*> scr_collision_line_list(const Instance& self, Point from, Point to, bool prec) {
  return othersWhere<T>(self, [&](const T& other) { return other.touches_line(from, to, prec); });
}

template <class T>
std::vector<T*> scr_collision_zone_list(const Instance& self, Point centre, double radius, bool prec) {
  return othersWhere<T>(self, [&](const T& other) { return other.touches_circle(centre, radius, prec); });
}

}  // namespace ixla
