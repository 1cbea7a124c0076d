/*
 * Turns one instance gradually towards another, and rotates points about a centre. The three point
 * functions share rotated, which takes an offset whose y grows upwards and brings the angle into
 * the range that quickSine can handle.
 */
#include "core/maths.hpp"

namespace ixla {
namespace {

constexpr double halfTurn = 3.14159265;
constexpr double fullTurn = 6.28318531;
constexpr double quarterTurn = 1.57079632;

/// A parabola through the sine's zeros and peaks, and a second one that corrects it.
double quickSine(double radians) {
  // Holds only from minus half a turn to half a turn. For 30 degrees (0.5236) this gives 0.5556,
  // and the correction brings it to 0.5.
  const double rough = 1.27323954 * radians - 0.405284735 * radians * abs(radians);
  return 0.225 * (rough * abs(rough) - rough) + rough;
}

Point rotated(Point offset, Point centre, double angle) {
  double turn = angle * -0.017453293;
  while (turn < -halfTurn) turn += fullTurn;
  while (turn > halfTurn) turn -= fullTurn;
  const double ahead = turn + quarterTurn;
  const double sine = quickSine(turn);
  // The cosine is the sine a quarter turn ahead, which may leave the range again: a turn of 3
  // gives 4.57, wrapped to -1.71.
  const double cosine = quickSine(ahead > halfTurn ? ahead - fullTurn : ahead);
  return {centre.x + cosine * offset.x - sine * offset.y, centre.y - sine * offset.x - cosine * offset.y};
}

}  // namespace

bool scr_graduallyTurn(Instance* turning, const Instance* target, double rate, double accuracy) {
  if (!turning || !turning->exists() || !target || !target->exists()) return false;
  double offLine = turning->direction() - point_direction(turning->x, turning->y, target->x, target->y);
  // Takes the shorter way round: 350 - 10 = 340 becomes -20.
  if (is_above(abs(offLine), 180)) offLine -= 360 * sign(offLine);
  // Runs from 1.5 degrees at an accuracy of 0.95 to 28.5 at 0.05.
  const double zone = 30 * (1 - clamp(accuracy, 0.05, 0.95));
  // delta_time is in microseconds, so the speed does not depend on the frame rate.
  const double turn = rate / 100000 * delta_time();
  if (!is_equal(offLine, zone)) turning->set_direction(turning->direction() + (offLine > zone ? -turn : turn));
  return true;
}

double scr_util_math_rotatePointX(double px, double py, double cx, double cy, double angle) {
  return rotated({px - cx, cy - py}, {cx, cy}, angle).x;
}

double scr_util_math_rotatePointY(double px, double py, double cx, double cy, double angle) {
  return rotated({px - cx, cy - py}, {cx, cy}, angle).y;
}

Point scr_util_math_rotatePoint(double px, double py, double cx, double cy, double angle) {
  // At angle 0 this gives (px, -py), whatever the centre.
  return rotated({px - cx, py + cy}, {cx, cy}, angle);
}

}  // namespace ixla
