/*
 * Reads the keyboard, wheel and pointer while drawing, and changes the rains through
 * `rain_set_drop_count()` and `setOnAll()`. Each new value is worked out from the first rain and
 * given to all, so rains that differed become alike in a setting as soon as it is tuned.
 */
#include "effects/rain.hpp"

namespace ixla {
namespace {

void drawHelp(const obj_rain& rain) {
  draw_text(10, 30,
            "Left-Right: Rain direction#Mouse Weel: Rain drops count (" + string(rain.rain_drops()) +
                ")#WASD : Drop size/length (" + string(rain.rain_size) + ")");
}

void setOnAll(double Rain::*setting, double value) {
  for (auto& rain : with<obj_rain>()) rain.*setting = value;
}

void turn(const obj_rain& first) {
  const double& now = first.rain_direction;
  if (keyboard_check(vk_left) && is_above(now, 190)) {
    // The target stays 20 degrees away, so each call turns the rain by the same 0.34 of a degree,
    // as from 280 to 279.66.
    setOnAll(&Rain::rain_direction, smooth_direction(now, now - 20, 1));
  }
  if (keyboard_check(vk_right) && is_below(now, 350)) {
    setOnAll(&Rain::rain_direction, smooth_direction(now, now + 20, 1));
  }
}

void followPointer(obj_rain& rain) {
  // Only drops that start from now on come from the pointer; those already falling keep their
  // places.
  rain.x = mouse_x();
  rain.y = mouse_y();
  draw_circle(rain.x, rain.y, 8, true);
  draw_text(rain.x - 32, rain.y + 6, "center");
}

void resize(const obj_rain& first) {
  // A change that would leave the range from 1 to 5000 is refused whole: at 10 drops, rolling down
  // changes nothing.
  if (mouse_wheel_up() || mouse_wheel_down()) rain_set_drop_count(first.rain_drops() + (mouse_wheel_up() ? 10 : -10));
  if (keyboard_check(key_of('W'))) setOnAll(&Rain::rain_size, std::min(first.rain_size + 0.1, 4.0));
  if (keyboard_check(key_of('S'))) setOnAll(&Rain::rain_size, std::max(first.rain_size - 0.1, 1.0));
  if (keyboard_check(key_of('D'))) setOnAll(&Rain::rain_length, std::min(first.rain_length + 0.05, 2.0));
  if (keyboard_check(key_of('A'))) setOnAll(&Rain::rain_length, std::max(first.rain_length - 0.05, 0.1));
}

/// A developer's tool: hangs every rain on the pointer, and tunes them all from the values of the first.
class obj_rain_test : public Object<obj_rain_test> {
 public:
  static constexpr ObjectInfo info{.name = "obj_rain_test"};

  void draw() override {
    draw_set_colour(c_white);
    const int fps = delta_seconds() > 0 ? round(1 / delta_seconds()) : 0;
    draw_text(10, 10, string(fps) + "fps");
    const auto* first = instance_first<obj_rain>();
    if (!first) return;
    drawHelp(*first);
    turn(*first);
    for (auto& rain : with<obj_rain>()) followPointer(rain);
    resize(*first);
  }
};

const ObjectTypes<obj_rain_test> types;

}  // namespace
}  // namespace ixla
