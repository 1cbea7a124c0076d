/*
 * Converts between numbers and places in tile sets, both ways: the corner of a painted tile gives
 * its material, and a style gives the corner of its picture. scr_replaceTile removes the painted
 * tile and hands its cell to scr_makeTile, which adds the new one on mainLayer, whatever layer the
 * old one was on.
 */
#include "world/materials.hpp"

namespace ixla {
namespace {

constexpr int stylesPerRow = 16;
constexpr int rowsPerSet = 4;

/// A number beyond the set counts on along its first row.
int rowOfStyle(int style) { return style < stylesPerRow * rowsPerSet ? style / stylesPerRow : 0; }

// A material without a case, barrierMaterial among them, gives an empty Background, which the
// callers test for.
Background tileSetOf(int material) {
  switch (material) {
    case concrete: return tiles_m_sort_conc;
    case 2: return tiles_m_sort_soilsteel;
    case 3: return tiles_m_sort_fac;
    case 5: return tiles_m_sort_soil;
    case 6: return tiles_m_sort_wood;
    case 8: return tiles_m_sort_sewer;
    default: return {};
  }
}

}  // namespace

// In a set ten tiles wide the first row ends at 9 and the second begins at 0 + 1 + 10 = 11, so no
// tile gives 10.
int scr_autotile_getMaterial(const Tile& tile) {
  const int column = tile.left / tile_size;
  const int row = tile.top / tile_size;
  if (row == 0) return column == 0 ? barrierMaterial : column;
  // The count skips a number after the first row.
  return column + 1 + row * (background_get_width(tile.background) / tile_size);
}

int scr_autotile_getMaterial_old(const Tile& tile) { return tile.left / tile_size + (tile.top >= tile_size ? 5 : 0); }

bool scr_tileCheckCell(int depth, double x, double y) { return tile_layer_find(depth, x, y).has_value(); }

// Style 21 lies in row 1, so its column is 21 - 16 = 5. Style 64 is past the set and gets row 0,
// column 64.
int scr_tile_convertIndexToBGX(int style) { return (style - rowOfStyle(style) * stylesPerRow) * tile_size; }

int scr_tile_convertIndexToBGY(int style) { return rowOfStyle(style) * tile_size; }

void scr_replaceTile(const Tile& tile, int style, int material) {
  // Tested before the delete, because scr_makeTile would add nothing and the cell would be left
  // empty.
  if (!tileSetOf(material)) return;
  tile_delete(tile);
  scr_makeTile(tile.x / tile_size, tile.y / tile_size, style, material);
}

void scr_makeTile(int cx, int cy, int style, int material) {
  if (!tileSetOf(material)) return;
  tile_add({.background = tileSetOf(material),
            .left = scr_tile_convertIndexToBGX(style),
            .top = scr_tile_convertIndexToBGY(style),
            .x = cx * tile_size,
            .y = cy * tile_size,
            .depth = mainLayer});
}

}  // namespace ixla
