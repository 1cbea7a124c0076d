#include "effects/screen_shake.hpp"

namespace ixla {
namespace {

constexpr double shake_time = 0.1;    // seconds
constexpr double greatestTilt = 0.5;  // degrees

const ObjectTypes<obj_screenShake> types;

}  // namespace

void obj_screenShake::step() {
  view_angle = random_range(-greatestTilt, greatestTilt);
  shake_timer += delta_seconds();
  if (at_most(shake_timer, shake_time)) return;
  instance_destroy();
  view_angle = 0;
}

}  // namespace ixla
