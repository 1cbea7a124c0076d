#pragma once

#include <array>

#include "platform/resource.hpp"

namespace ixla {

struct ObjectType;

Room room();
int room_width();
int room_height();
/// Steps a second.
int room_speed();

// The room changes as soon as the running handler returns, and the rest of the step is dropped.

void room_goto(Room target);
void room_goto_next();
void room_restart();
void game_end();

// The part of the room that fills the picture. A room without a view is shown whole, whatever these say.

inline double view_xview = 0;
inline double view_yview = 0;
inline double view_wview = 0;
inline double view_hview = 0;
inline double view_angle = 0;
bool view_enabled();

// The engine keeps `view_object` this far from the view's edges, at no more than these speeds (-1: at once).

inline const ObjectType* view_object = nullptr;
inline double view_hborder = 0;
inline double view_vborder = 0;
inline double view_hspeed = -1;
inline double view_vspeed = -1;

/// A picture behind everything else.
struct BackgroundLayer {
  Background index;
  bool visible = false;
  bool htiled = false;
  bool vtiled = false;
  double x = 0;
  double y = 0;
};

using BackgroundLayers = std::array<BackgroundLayer, 8>;

/// The farthest first. Like the view, they are set afresh from the room's file on every entry.
inline BackgroundLayers background_layer;

}  // namespace ixla
