#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/census.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla {

/// The way that still lies ahead: straight lines from point to point.
class Path {
 public:
  Path() = default;
  explicit Path(std::vector<Point> points) : points_(std::move(points)) {}

  bool is_finished() const { return next_ == points_.size(); }
  /// Uses up `distance` of the path, and tells where that leads from `position`.
  Point advance(Point position, double distance);

 private:
  std::vector<Point> points_;
  std::size_t next_ = 0;
  [[no_unique_address]] engine::Census<Path> census_;
};

/// Square cells from the room's origin, each free or blocked.
class PathGrid {
 public:
  PathGrid() = default;
  PathGrid(int columns, int rows, int cellSize);

  void block(int column, int row);
  /// All that lies outside the grid is blocked.
  bool is_blocked(int column, int row) const;

  /// A shortest way between two points over the centres of free cells, in eight directions and cutting no corner.
  std::optional<Path> find_path(Point from, Point to) const;

 private:
  std::optional<int> free_cell_at(Point point) const;
  bool are_connected(int cell, int other) const;

  int columns_ = 0;
  int rows_ = 0;
  int cellSize_ = 1;
  std::vector<char> blocked_;
  /// A number for each enclosed area, worked out on demand: a hopeless search would otherwise flood the whole room.
  mutable std::vector<int> areas_;
};

inline PathGrid mp_grid_create(int columns, int rows, int cellSize) { return {columns, rows, cellSize}; }
inline void mp_grid_add_cell(PathGrid& grid, int column, int row) { grid.block(column, row); }
inline std::optional<Path> mp_grid_path(const PathGrid& grid, double x1, double y1, double x2, double y2) {
  return grid.find_path({x1, y1}, {x2, y2});
}

}  // namespace ixla
