#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/runtime/grid.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla {
class Instance;
}

namespace ixla::engine {

/// The pixels that a sprite's box covers when it is scaled, turned and put at `origin`.
Box place_box(const SpriteShape& shape, Point origin, double xscale, double yscale, double angle);

/// The fixed instances by place, so that a query meets only its neighbours.
class FixedGrid {
 public:
  static constexpr int cell_size = 16;

  struct Entry {
    Box box;
    Instance* instance;
  };

  FixedGrid() = default;
  FixedGrid(int roomWidth, int roomHeight) : cells_(roomWidth / cell_size + 1, roomHeight / cell_size + 1) {}

  void add(Instance& instance);

  /// The first instance whose box overlaps `area` and that `test` accepts. `test` may see an instance more than once.
  template <class Test>
  Instance* find(const Box& area, Test test) const {
    const Box span = cells_of(area);
    for (int row = span.top; row <= span.bottom; ++row) {
      for (int column = span.left; column <= span.right; ++column) {
        for (const Entry& entry : cells_(column, row)) {
          if (entry.box.overlaps(area) && test(*entry.instance)) return entry.instance;
        }
      }
    }
    return nullptr;
  }

 private:
  /// The outermost cells also hold all that lies beyond them.
  Box cells_of(const Box& area) const {
    const auto column = [&](int x) { return std::clamp(x / cell_size, 0, cells_.columns() - 1); };
    const auto row = [&](int y) { return std::clamp(y / cell_size, 0, cells_.rows() - 1); };
    return {column(area.left), row(area.top), column(area.right), row(area.bottom)};
  }

  Grid<std::vector<Entry>> cells_{1, 1};
};

}  // namespace ixla::engine
