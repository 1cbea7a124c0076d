/*
 * Keeps a rectangle of values in one flat vector, row after row: in a grid five columns wide, cell
 * (2, 1) is element 1 * 5 + 2 = 7.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace ixla {

/// A value for each cell of a rectangle.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int columns, int rows, const T& value = {})
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows, value) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

  // Nothing checks the range here: column 5 of that grid lands in the next row.
  T& operator()(int column, int row) { return cells_[row * columns_ + column]; }
  const T& operator()(int column, int row) const { return cells_[row * columns_ + column]; }

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<T> cells_;
};

}  // namespace ixla
