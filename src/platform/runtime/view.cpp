/*
 * Keeps the view on its target and converts between room, picture and pointer positions. The
 * view's state lives in the global view variables, which are reset from a room's plan and then
 * moved by following. Without a view, the whole room stands in for it.
 */
#include "platform/runtime/view.hpp"

#include "platform/graphics/draw.hpp"
#include "platform/input/input_state.hpp"
#include "platform/runtime/object.hpp"

namespace ixla {
namespace engine {
namespace {

/// Moves one axis of the view as little as keeps `target` clear of the borders.
void follow(double& start, double length, double target, double border, double speed, double roomLength) {
  // A border beyond half the view would make the lower limit below exceed the upper.
  border = std::min(border, length / 2);
  // With start 0, length 100, target 150, border 20 and a room of 400, the limits are 70 and 130,
  // so the view wants 70. At speed 5 it gets only to 5 in this call.
  const double wanted = clamp(clamp(start, target + border - length, target - border), 0, roomLength - length);
  start = speed < 0 ? wanted : clamp(wanted, start - speed, start + speed);
}

Point pointer() { return Input::current().pointer(); }

}  // namespace

void reset_view(const RoomPlan& plan) {
  // A room without a view gets the default values, so none linger from the previous room.
  const ViewPlan view = plan.view.value_or(ViewPlan{});
  view_xview = view_yview = view_angle = 0;
  view_wview = view.width;
  view_hview = view.height;
  view_object = view.follow;
  view_hborder = view.hborder;
  view_vborder = view.vborder;
  view_hspeed = view_vspeed = -1;
  background_layer = plan.backgrounds;
}

void follow_view_object() {
  // If the object has several instances, the first is followed; if it has none, the view stays
  // where it is.
  const Instance* target = view_object ? with(*view_object).first() : nullptr;
  if (target == nullptr) return;
  follow(view_xview, view_wview, floor(target->x), view_hborder, view_hspeed, room_width());
  follow(view_yview, view_hview, floor(target->y), view_vborder, view_vspeed, room_height());
}

ViewArea visible_area() {
  if (view_enabled()) return {view_xview, view_yview, view_wview, view_hview, view_angle};
  return {0, 0, static_cast<double>(room_width()), static_cast<double>(room_height()), 0};
}

Point room_to_picture(Point point) {
  const ViewArea area = visible_area();
  return {(point.x - area.x) * picture_width / area.width, (point.y - area.y) * picture_height / area.height};
}

void draw_background_layers() {
  for (const BackgroundLayer& layer : background_layer) {
    if (!layer.visible || !layer.index) continue;
    draw_background_tiled_ext(layer.index, layer.x, layer.y, 1, 1, c_white, 1, layer.htiled, layer.vtiled);
  }
}

}  // namespace engine

using namespace engine;

// The reverse of room_to_picture, which likewise ignores the tilt.
double mouse_x() { return visible_area().x + pointer().x * visible_area().width / picture_width; }
double mouse_y() { return visible_area().y + pointer().y * visible_area().height / picture_height; }
double device_mouse_x_to_gui() { return pointer().x * Graphics::current().gui_width() / picture_width; }
double device_mouse_y_to_gui() { return pointer().y * Graphics::current().gui_height() / picture_height; }

}  // namespace ixla
