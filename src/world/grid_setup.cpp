/*
 * Prepares a room's ground: counts its cells, marks the filled ones in the path grid, shapes the
 * tiles and puts blocks on the exposed ones. The cell counts come first, since the path grid's
 * size and the tile loops depend on them.
 */
#include "world/grid_setup.hpp"

#include "core/global.hpp"
#include "world/autotile.hpp"
#include "world/materials.hpp"
#include "world/solids.hpp"

namespace ixla {
namespace {

/// In a wall set, this one tile stands for any plain wall.
constexpr int anyWall = 5;

void varyWalls(int depth) {
  forEachTile(depth, [](const Tile& tile, int, int) {
    if (scr_autotile_getMaterial(tile) == anyWall) scr_autotile_BGRandom(tile);
  });
}

const ObjectTypes<obj_lvldat_mainGridSetup> types;

}  // namespace

void obj_lvldat_mainGridSetup::create() {
  view_object = nullptr;
  measureRoomInCells();
  global.lvldat_mp_grid = mp_grid_create(global.cellsW, global.cellsH, tile_size);
  scr_mainTiles2DS();
  varyWalls(nearWallLayer);
  varyWalls(farWallLayer);
}

void obj_lvldat_mainGridSetup::roomEnd() { global.lvldat_mp_grid = {}; }

void measureRoomInCells() {
  // The cast keeps the fraction for rounding: a room 10.6 tiles wide counts as 11 cells, and one
  // of 10.4 as 10.
  global.cellsW = round(static_cast<double>(room_width()) / tile_size);
  global.cellsH = round(static_cast<double>(room_height()) / tile_size);
}

void forEachTile(int depth, const TileVisit& visit) {
  for (int cx = 0; cx < global.cellsW; ++cx) {
    for (int cy = 0; cy < global.cellsH; ++cy) {
      if (const auto tile = tile_layer_find(depth, cx * tile_size, cy * tile_size)) visit(*tile, cx, cy);
    }
  }
}

void scr_mainTiles2DS() {
  // Barriers count as ground while their neighbours are shaped, so they are taken away last.
  std::vector<Tile> barriers;
  forEachTile(mainLayer, [&](const Tile& tile, int cx, int cy) {
    // Barriers are marked here too, and their cells stay blocked in the path grid after the tiles
    // are gone.
    mp_grid_add_cell(global.lvldat_mp_grid, cx, cy);
    const int material = scr_autotile_getMaterial(tile);
    const int style = scr_autotile(mainLayer, cx, cy);
    scr_replaceTile(tile, style, material);
    if (material == barrierMaterial) {
      // A barrier gets no block, whatever its style.
      barriers.push_back(tile);
    } else if (style != enclosedStyle) {
      instance_create<obj_sol_Block>(tile.x, tile.y);
    }
  });
  for (const Tile& barrier : barriers) tile_delete(barrier);
}

}  // namespace ixla
