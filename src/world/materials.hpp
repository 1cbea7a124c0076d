#pragma once

#include "resources/resources.hpp"

namespace ixla {

// Ground is painted with tiles of `tiles_define`, whose place in that set names a material. When the room starts, each
// is swapped for the picture of its shape, or style, in the material's own set.

inline constexpr int mainLayer = 50;
inline constexpr int nearWallLayer = 60;
inline constexpr int farWallLayer = 70;

inline constexpr int concrete = 1;
/// Unseen and not solid, but fliers find no way through it.
inline constexpr int barrierMaterial = 99;

int scr_autotile_getMaterial(const Tile& tile);
/// The numbering from when the set had two rows.
int scr_autotile_getMaterial_old(const Tile& tile);

bool scr_tileCheckCell(int depth, double x, double y);

// The corner of a style's picture in a material's set.
int scr_tile_convertIndexToBGX(int style);
int scr_tile_convertIndexToBGY(int style);

// For a material that has no set, these do nothing.
void scr_replaceTile(const Tile& tile, int style, int material);
void scr_makeTile(int cx, int cy, int style, int material);

}  // namespace ixla
