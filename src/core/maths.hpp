#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Moves `value` towards `target` by `step`, and not past it.
constexpr double scr_Approach(double value, double target, double step) {
  return is_below(value, target) ? std::min(value + step, target) : std::max(value - step, target);
}

inline Point pointAlong(Point from, double length, double dir) {
  return {from.x + lengthdir_x(length, dir), from.y + lengthdir_y(length, dir)};
}

/// Up to so many whole pixels off `centre` along each axis, at random.
inline Point scattered(Point centre, int reachX, int reachY) {
  return {centre.x + irandom_range(-reachX, reachX), centre.y + irandom_range(-reachY, reachY)};
}

/// Turns by ten times `rate` degrees a second. It does not settle on the target, but swings about a line a little
/// counter-clockwise of it: the nearer `accuracy` is to 1, the less. Returns false when either instance is missing.
bool scr_graduallyTurn(Instance* turning, const Instance* target, double rate, double accuracy);

// These turn (px, py) clockwise about (cx, cy), with a sine that is off by up to a thousandth.

double scr_util_math_rotatePointX(double px, double py, double cx, double cy, double angle);
double scr_util_math_rotatePointY(double px, double py, double cx, double cy, double angle);
/// Unlike the two above, it mirrors the point about y = 0 first; launch speeds are worked out with that.
Point scr_util_math_rotatePoint(double px, double py, double cx, double cy, double angle);

}  // namespace ixla
