#pragma once

#include <functional>

#include "resources/resources.hpp"

namespace ixla {

/// Turns a room's painted tiles into the working level.
struct obj_lvldat_mainGridSetup : Object<obj_lvldat_mainGridSetup> {
  static constexpr ObjectInfo info{.name = "obj_lvldat_mainGridSetup", .sprite = spr_editor_grid, .visible = false};

  void create() override;
  void roomEnd() override;
};

/// Sets `cellsW` and `cellsH` from the room's size.
void measureRoomInCells();

using TileVisit = std::function<void(const Tile& tile, int cx, int cy)>;
/// Visits a layer's tiles within `cellsW` and `cellsH`, column by column.
void forEachTile(int depth, const TileVisit& visit);

/// Shapes the main layer's tiles, blocks their cells in the path grid and puts a block on each that can be reached.
void scr_mainTiles2DS();

inline bool scr_MPGridCheckCell(const PathGrid& grid, int cx, int cy) { return grid.is_blocked(cx, cy); }

}  // namespace ixla
