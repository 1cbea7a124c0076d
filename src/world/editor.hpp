#pragma once

#include "world/materials.hpp"

namespace ixla {

/// The level editor. While the player is locked, the left button paints ground and the right one erases it. T shapes
/// the ground and makes it solid, and F9 saves.
class obj_editorGrid : public Object<obj_editorGrid> {
 public:
  static constexpr ObjectInfo info{.name = "obj_editorGrid", .sprite = spr_editor_grid};

  static constexpr int lvldat_mainLayer_activeMaterial = concrete;
  static constexpr int erased = -1;

  /// The material of each cell. The room's own tiles have none, and keep their pictures.
  Grid<int> lvldat_ds_grid_tmat;
  Grid<int> lvldat_ds_grid_tstyle;

  void create() override;
  void mouseLeftHeld() override;
  void mouseRightHeld() override;
  void step() override;
  void draw() override {}
  void drawGui() override;
};

// These two ignore a cell outside the editor's grids, and leave the neighbours' shapes as they are.

void scr_placeNewTile(obj_editorGrid& editor, int cx, int cy, int material);
/// Also takes away the cell's block.
void scr_clearTile(obj_editorGrid& editor, int cx, int cy);

/// Shapes every painted tile anew.
void scr_updateMainGridDS(obj_editorGrid& editor);
/// Puts a block on every tile that can be reached.
void scr_makeSolid();

/// A saved level is a list that holds the number of its room.
void scr_lvl_save();
/// A saved level holds no entities, so there are none to load.
inline void scr_lvl_loadEnt() {}

}  // namespace ixla
