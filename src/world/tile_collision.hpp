#pragma once

#include <vector>

#include "resources/resources.hpp"

namespace ixla {

// Collision with the tiles themselves, for whatever has no use for blocks.

/// For each cell of the room, row by row, the column that its ground tile has in the tile set.
struct TileCollisionMap {
  static constexpr int noTile = -1;

  std::vector<int> map;
  int mapsize = 0;  ///< The number of whole cells.
};

/// Maps the main layer, and prints it to the debug output.
TileCollisionMap scr_tile_createCollision();

// A look-up finds no tile outside the room, nor in a map that has not been made.

int scr_tileGetCollision(const TileCollisionMap& tiles, double x, double y);
/// Reads the same map as if its cells were 32 pixels wide.
int scr_tile_checkCollision(const TileCollisionMap& tiles, double x, double y);

// These two probe at every second pixel along the side of the box that an arrow key names.

/// Whether a tile from the top row of its set lies next to that side, or 4 pixels below the box.
bool scr_tileCollide(const Instance& self, int depth, Key side);
/// Whether any tile lies this far from that side.
bool scr_tileOverlapAt(const Instance& self, int depth, Key side, int distanceX, int distanceY);

/// Whether a tile lies under the instance's origin.
bool scr_tileOverlap(const Instance& self, int depth);
/// Boxes test themselves, with `Box::overlaps`, which leaves nothing to do here.
inline void scr_AABB_checkOverlap() {}

}  // namespace ixla
