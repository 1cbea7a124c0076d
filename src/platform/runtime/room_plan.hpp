#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/colour.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/runtime/object_type.hpp"
#include "platform/runtime/room.hpp"
#include "platform/runtime/settings.hpp"
#include "platform/runtime/tiles.hpp"

namespace ixla::engine {

struct Catalogue;
class Pictures;

struct Placement {
  const ObjectType* type = nullptr;
  double x = 0;
  double y = 0;
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  std::vector<Settings::Entry> settings;
};

struct ViewPlan {
  int width = picture_width;
  int height = picture_height;
  const ObjectType* follow = nullptr;
  int hborder = 0;
  int vborder = 0;
};

/// A room as its file describes it.
struct RoomPlan {
  int width = picture_width;
  int height = picture_height;
  int speed = 60;
  Colour colour;
  std::optional<ViewPlan> view;
  BackgroundLayers backgrounds;
  std::vector<TileLayer> tiles;
  std::vector<Placement> instances;  ///< In order of creation.
};

/// Reads and checks every room, in the room order. Throws AssetError.
std::vector<RoomPlan> load_rooms(const Catalogue& catalogue, const Pictures& pictures);

}  // namespace ixla::engine
