/*
 * Tilts the view at random in each step, and levels it again when the timer ends the shake.
 */
#include "effects/screen_shake.hpp"

namespace ixla {
namespace {

constexpr double greatestTilt = 0.5;  // degrees

const ObjectTypes<obj_screenShake> types;

}  // namespace

void obj_screenShake::step() {
  view_angle = random_range(-greatestTilt, greatestTilt);
  shake_timer.count();
  if (!shake_timer.isOverdue()) return;
  instance_destroy();
  view_angle = 0;
}

}  // namespace ixla
