/*
 * Records the depth of the nearest opaque tile for each cell in sight, so that drawing can skip
 * what lies behind. The constructor fills the grid once from all layers, and later changes to the
 * tiles do not reach it.
 */
#include "platform/runtime/tile_cover.hpp"

#include <limits>

#include "platform/graphics/cutting.hpp"
#include "platform/graphics/graphics.hpp"

namespace ixla::engine {
namespace {

constexpr int behind_all = std::numeric_limits<int>::max();

}  // namespace

TileCover::TileCover(std::span<const TileLayer> layers, const Area& sight)
    : cells_{cell_of(sight.left), cell_of(sight.top), cell_of(sight.right), cell_of(sight.bottom)},
      nearest_(cells_.width(), cells_.height(), behind_all) {
  const Pictures& pictures = Graphics::current().pictures();
  for (const TileLayer& layer : layers) {
    layer.for_each_tile(cells_, [&](int column, int row, const TileLayer::Cell& tile) {
      if (!pictures.is_opaque_tile(tile.background, tile.left, tile.top)) return;
      int& nearest = nearest_(column - cells_.left, row - cells_.top);
      // A smaller depth is nearer, so the order of the layers does not matter.
      nearest = std::min(nearest, layer.depth);
    });
  }
}

std::vector<Area> TileCover::gaps() const {
  std::vector<Box> open;
  for (int row = cells_.top; row <= cells_.bottom; ++row) {
    // A cell without an opaque tile still holds behind_all, which is not less than itself, so it
    // counts as open.
    gather_runs(open, {cells_.left, row, cells_.right, row}, 1,
                [&](const Box& cell) { return !hides(cell.left, row, behind_all); });
  }
  constexpr double size = tile_size;
  std::vector<Area> areas;
  for (const auto [left, top, right, bottom] : open) {
    // The last column and row are inclusive, hence the added one: columns 2 to 3 become 32 to 64.
    areas.push_back({left * size, top * size, (right + 1) * size, (bottom + 1) * size});
  }
  return areas;
}

}  // namespace ixla::engine
