#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/graphics/sprite.hpp"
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

class TileCover;

struct TileLayer {
  struct Cell {
    Background background;  ///< None in an empty cell.
    short left = 0;
    short top = 0;
  };

  int depth = 0;
  Grid<Cell> cells;

  /// Calls `visit(column, row, cell)` for each tile in the given columns and rows.
  void for_each_tile(const Box& part, const auto& visit) const {
    for (int row = std::max(part.top, 0); row <= std::min(part.bottom, cells.rows() - 1); ++row) {
      for (int column = std::max(part.left, 0); column <= std::min(part.right, cells.columns() - 1); ++column) {
        if (cells(column, row).background) visit(column, row, cells(column, row));
      }
    }
  }
  void draw(const TileCover& cover) const;
};

/// The layer at `depth`; if there is none, an empty one for a room of this size is added.
TileLayer& layer_at(std::vector<TileLayer>& layers, int depth, int roomWidth, int roomHeight);

}  // namespace engine
}  // namespace ixla
