/*
 * Answers collision questions from tiles in two ways. scr_tile_createCollision copies the main
 * layer once into a map, and the two look-ups read that copy, so they see no later change to the
 * tiles. The scr_tileCollide and scr_tileOverlap functions search the layer afresh at every call
 * and need no map.
 */
#include "world/tile_collision.hpp"

#include "world/materials.hpp"

namespace ixla {
namespace {

constexpr int probeSpacing = 2;

int lookUp(const TileCollisionMap& tiles, double x, double y, int cell) {
  // This has to come before the division: the cast drops fractions towards zero, so an x of -5
  // would otherwise land in column 0.
  if (x >= room_width() || y >= room_height() || x < 0 || y < 0) return TileCollisionMap::noTile;
  // In a room 640 wide with cells of 16, the point 40, 20 gives 2 + 1 * 40 = 42.
  const int index = static_cast<int>(x / cell) + static_cast<int>(y / cell) * (room_width() / cell);
  return index < tiles.mapsize ? tiles.map[index] : TileCollisionMap::noTile;
}

/// The line of pixels at a distance from one side of a box; empty for a key that names no side.
Box lineBeside(const Box& box, Key side, int distanceX, int distanceY) {
  switch (side) {
    case vk_left: return {box.left - distanceX, box.top, box.left - distanceX, box.bottom};
    case vk_right: return {box.right + distanceX, box.top, box.right + distanceX, box.bottom};
    case vk_up: return {box.left, box.top - distanceY, box.right, box.top - distanceY};
    case vk_down: return {box.left, box.bottom + distanceY, box.right, box.bottom + distanceY};
    default: return {};
  }
}

// Both ends are included, and a line beside a box is one pixel thick, so one of the loops makes a
// single turn. The spacing is far below the size of a tile, so no whole tile can slip between two
// probes.
bool probe(const Box& line, int depth, bool (*counts)(const Tile&)) {
  for (int x = line.left; x <= line.right; x += probeSpacing) {
    for (int y = line.top; y <= line.bottom; y += probeSpacing) {
      const auto tile = tile_layer_find(depth, x, y);
      if (tile && counts(*tile)) return true;
    }
  }
  return false;
}

}  // namespace

TileCollisionMap scr_tile_createCollision() {
  TileCollisionMap tiles{.mapsize = (room_width() / tile_size) * (room_height() / tile_size)};
  for (int y = 0; y < room_height(); y += tile_size) {
    std::string line;
    // Where the room ends in part of a cell, a row begins on the last entry of the one before.
    tiles.map.resize(y / tile_size * room_width() / tile_size);
    for (int x = 0; x < room_width(); x += tile_size) {
      const auto tile = tile_layer_find(mainLayer, x, y);
      // The column alone is kept: a tile with a left of 48 is stored as 3, whichever row of the
      // set it is from.
      tiles.map.push_back(tile ? tile->left / tile_size : TileCollisionMap::noTile);
      line += tile ? '1' : '_';
    }
    show_debug_message(line);
  }
  return tiles;
}

int scr_tileGetCollision(const TileCollisionMap& tiles, double x, double y) { return lookUp(tiles, x, y, tile_size); }

int scr_tile_checkCollision(const TileCollisionMap& tiles, double x, double y) {
  return lookUp(tiles, x, y, 2 * tile_size);
}

bool scr_tileCollide(const Instance& self, int depth, Key side) {
  // Only the distance across the named side counts, so the 4 matters for vk_down alone.
  return probe(lineBeside(self.bbox(), side, 1, side == vk_down ? 4 : 1), depth,
               [](const Tile& tile) { return tile.top == 0; });
}

// A distance of 0 probes the edge of the box itself, and a negative one probes inside it.
bool scr_tileOverlapAt(const Instance& self, int depth, Key side, int distanceX, int distanceY) {
  return probe(lineBeside(self.bbox(), side, distanceX, distanceY), depth, [](const Tile&) { return true; });
}

// Only one point is tested, so a box can reach into a tile without this noticing.
bool scr_tileOverlap(const Instance& self, int depth) { return scr_tileCheckCell(depth, self.x, self.y); }

}  // namespace ixla
