#pragma once

#include "platform/graphics/graphics.hpp"
#include "platform/runtime/room_plan.hpp"

namespace ixla::engine {

/// Sets the view and the background layers as the room's file has them.
void reset_view(const RoomPlan& plan);
void follow_view_object();
/// The part of the room that fills the picture.
ViewArea visible_area();
/// Where a point of the room lies in the picture, leaving the view's tilt aside.
Point room_to_picture(Point point);
void draw_background_layers();

}  // namespace ixla::engine
