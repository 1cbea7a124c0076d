/*
 * Finds, changes and draws tiles in the world's layers, which are told apart by depth. Changes go
 * through layer_at, so a layer comes into being on first use.
 */
#include "platform/runtime/tiles.hpp"

#include "platform/graphics/draw.hpp"
#include "platform/runtime/tile_cover.hpp"
#include "platform/runtime/world.hpp"

namespace ixla {

// Rounds down, so pixel -1 lies in column -1 and not in column 0.
int cell_of(double pixel) { return static_cast<int>(floor(pixel / tile_size)); }

std::optional<Tile> tile_layer_find(int depth, double x, double y) {
  const int column = cell_of(x);
  const int row = cell_of(y);
  for (const engine::TileLayer& layer : engine::World::current().tiles()) {
    if (layer.depth != depth || !layer.cells.contains(column, row)) continue;
    const auto [background, left, top] = layer.cells(column, row);
    if (background) return Tile{background, left, top, column * tile_size, row * tile_size, depth};
  }
  return std::nullopt;
}

void tile_add(const Tile& tile) {
  auto& cells = layer_at(engine::World::current().tiles(), tile.depth, room_width(), room_height()).cells;
  if (!cells.contains(cell_of(tile.x), cell_of(tile.y))) return;
  cells(cell_of(tile.x), cell_of(tile.y)) = {tile.background, static_cast<short>(tile.left),
                                             static_cast<short>(tile.top)};
}

// Writes a tile without a background, which is what marks a cell as empty.
void tile_delete(const Tile& tile) { tile_add({.x = tile.x, .y = tile.y, .depth = tile.depth}); }

namespace engine {

TileLayer& layer_at(std::vector<TileLayer>& layers, int depth, int roomWidth, int roomHeight) {
  const auto found = std::ranges::find(layers, depth, &TileLayer::depth);
  if (found != layers.end()) return *found;
  // Rounds up to cover a partial cell: a width of 100 gives cell_of(99) + 1 = 7 columns, and 96
  // gives 6. Adding a layer may move the others in memory, so references from earlier calls must
  // not be kept.
  return layers.emplace_back(TileLayer{depth, {cell_of(roomWidth - 1) + 1, cell_of(roomHeight - 1) + 1}});
}

void TileLayer::draw(const TileCover& cover) const {
  for_each_tile(cover.cells(), [&](int column, int row, const Cell& tile) {
    // Asks with the layer's own depth, so an opaque tile never hides itself, only what is deeper.
    if (cover.hides(column, row, depth)) return;
    draw_background_part(tile.background, tile.left, tile.top, tile_size, tile_size, column * tile_size,
                         row * tile_size);
  });
}

}  // namespace engine
}  // namespace ixla
