#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace ixla {

/// Timers, fades and speeds are compared with this much allowance, so that sixty sixtieths make a second.
inline constexpr double tolerance = 1e-10;

constexpr bool is_below(double a, double b) { return a - b < -tolerance; }
constexpr bool is_above(double a, double b) { return a - b > tolerance; }
constexpr bool at_least(double a, double b) { return !is_below(a, b); }
constexpr bool at_most(double a, double b) { return !is_above(a, b); }
constexpr bool is_equal(double a, double b) { return at_least(a, b) && at_most(a, b); }

using std::abs;
using std::floor;

/// The nearest whole number; halves go to the even neighbour.
inline int round(double value) { return static_cast<int>(std::lrint(value)); }

/// How many one-pixel moves a speed makes: the whole part of its size, with no allowance.
inline int whole_steps(double speed) { return static_cast<int>(abs(speed)); }

constexpr int sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

/// When the bounds cross, the upper one wins.
constexpr double clamp(double value, double lowest, double highest) {
  return std::min(std::max(value, lowest), highest);
}

struct Point {
  double x = 0;
  double y = 0;
};

// Angles are degrees, counter-clockwise on the screen from the right.

constexpr double degtorad(double degrees) { return degrees * std::numbers::pi / 180; }
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);
double point_distance(double x1, double y1, double x2, double y2);
/// From 0 up to 360.
double point_direction(double x1, double y1, double x2, double y2);
/// The shortest turn from `source` to `destination`, from -180 to 180.
double angle_difference(double destination, double source);

/// A generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// From 0 up to, but not including, 1.
  double unit();
  double between(double a, double b) { return a + (b - a) * unit(); }
  /// Both ends included.
  int whole(int a, int b) { return std::min(a, b) + static_cast<int>(unit() * (abs(b - a) + 1)); }

 private:
  std::uint64_t state_;
};

/// Starts the game's generator from the seed of this run.
void randomize();
double random(double limit);
double random_range(double a, double b);
/// Both ends included.
int irandom_range(int a, int b);

template <class T>
T choose(std::initializer_list<T> choices) {
  return choices.begin()[irandom_range(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace ixla
