#pragma once

#include <span>
#include <vector>

#include "platform/graphics/drawing.hpp"
#include "platform/runtime/tiles.hpp"

namespace ixla::engine {

/// Where opaque tiles fill the cells in sight. What lies behind them need not be drawn.
class TileCover {
 public:
  TileCover(std::span<const TileLayer> layers, const Area& sight);

  /// The columns and rows in sight; they may reach beyond the room.
  const Box& cells() const { return cells_; }
  /// Whether what is drawn in a cell in sight, at this depth, ends up behind an opaque tile.
  bool hides(int column, int row, int depth) const { return nearest_(column - cells_.left, row - cells_.top) < depth; }
  /// The parts of the room through which its backgrounds may show.
  std::vector<Area> gaps() const;

 private:
  Box cells_;
  Grid<int> nearest_;  ///< The depth of each cell's nearest opaque tile.
};

}  // namespace ixla::engine
