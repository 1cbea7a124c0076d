#pragma once

#include <optional>
#include <vector>

#include "platform/resource.hpp"
#include "platform/runtime/grid.hpp"

namespace ixla {

/// Tiles are squares of this size on a grid from the room's origin, one to a cell on each layer.
inline constexpr int tile_size = 16;

/// The column or row that a coordinate lies in.
int cell_of(double pixel);

struct Tile {
  Background background;
  int left = 0;  ///< The corner of its picture in the tile set.
  int top = 0;
  int x = 0;
  int y = 0;
  int depth = 0;  ///< Names the layer, and orders it among the instances.
};

/// The tile that covers a pixel.
std::optional<Tile> tile_layer_find(int depth, double x, double y);
/// Replaces what the cell held on that layer. A tile outside the room is dropped.
void tile_add(const Tile& tile);
void tile_delete(const Tile& tile);

namespace engine {

struct ViewArea;

struct TileLayer {
  struct Cell {
    Background background;  ///< None in an empty cell.
    short left = 0;
    short top = 0;
  };

  int depth = 0;
  Grid<Cell> cells;

  void draw(const ViewArea& view) const;
};

/// The layer at `depth`; if there is none, an empty one for a room of this size is added.
TileLayer& layer_at(std::vector<TileLayer>& layers, int depth, int roomWidth, int roomHeight);

}  // namespace engine
}  // namespace ixla
