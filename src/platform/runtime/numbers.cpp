#include "platform/runtime/numbers.hpp"

namespace ixla {
namespace {

/// The sine of a right angle's multiple is not quite whole, and a hair too little would cost a pixel.
double snapped(double value) {
  const double whole = std::rint(value);
  return abs(value - whole) < 1e-9 ? whole : value;
}

}  // namespace

double lengthdir_x(double length, double direction) { return snapped(length * std::cos(degtorad(direction))); }

double lengthdir_y(double length, double direction) { return snapped(-length * std::sin(degtorad(direction))); }

double point_distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double point_direction(double x1, double y1, double x2, double y2) {
  const double degrees = snapped(std::atan2(y1 - y2, x2 - x1) * 180 / std::numbers::pi);
  return degrees < 0 ? degrees + 360 : abs(degrees);
}

double angle_difference(double destination, double source) {
  return std::fmod(std::fmod(destination - source, 360) + 540, 360) - 180;
}

double Random::unit() {
  // A counter, scrambled by two rounds of shifting and multiplying.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace ixla
