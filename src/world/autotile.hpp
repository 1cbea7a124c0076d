#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// The neighbours of a cell, as bits.
enum Neighbour : unsigned { N = 1, E = 2, S = 4, W = 8, NE = 16, SE = 32, SW = 64, NW = 128 };

/// The style of a cell with ground on all eight sides.
inline constexpr int enclosedStyle = 43;

/// The shape, 0 to 46, of a cell with these neighbours. A corner counts only between two filled sides.
int styleOfShape(unsigned neighbours);

/// The style of a cell on a layer: its shape, or one of the variants 47 to 58 of a straight edge. All beyond the room's
/// edge counts as filled.
int scr_autotile(int depth, int cx, int cy);
/// Writes into `styles` the style that a cell has among the blocked cells of a path grid.
void scr_MP2tileStyles(const PathGrid& paths, Grid<int>& styles, int cx, int cy);

/// Swaps a wall tile for any of the 18 plain walls of its set.
void scr_autotile_BGRandom(const Tile& tile);

}  // namespace ixla
