/*
 * Paints and erases ground cell by cell, and rebuilds the solid blocks from the tiles. Two grids
 * remember each cell's material and style beside the tiles themselves, so painting and erasing
 * change both. Painting shapes only the cell at hand; pressing T shapes the whole layer again and
 * replaces the blocks, which is when new ground becomes solid.
 */
#include "world/editor.hpp"

#include "core/global.hpp"
#include "core/global_display.hpp"
#include "interface/pen.hpp"
#include "world/autotile.hpp"
#include "world/grid_setup.hpp"
#include "world/solids.hpp"

namespace ixla {
namespace {

constexpr int ed_mode = 0;
constexpr std::string_view lvldat_name = "New Level 00";
constexpr Box ed_panel_Info{.left = 0, .top = 32, .right = 200, .bottom = 150};

// The style is partly drawn by chance, so it is worked out once, and the same value is both stored
// and returned.
int recordStyle(obj_editorGrid& editor, int cx, int cy) {
  return editor.lvldat_ds_grid_tstyle(cx, cy) = scr_autotile(mainLayer, cx, cy);
}

const ObjectTypes<obj_editorGrid> types;

}  // namespace

void obj_editorGrid::create() {
  display_set_gui_size(guiWidth, guiHeight);
  // The grids take their size from these counts, and `forEachTile` loops up to them, so they come
  // first.
  global.cellsW = cell_of(room_width());
  global.cellsH = cell_of(room_height());
  lvldat_ds_grid_tmat = lvldat_ds_grid_tstyle = Grid<int>(global.cellsW, global.cellsH);
  scr_updateMainGridDS(*this);
  scr_makeSolid();
}

void obj_editorGrid::mouseLeftHeld() {
  if (!global.playerLocked) return;
  scr_placeNewTile(*this, cell_of(mouse_x()), cell_of(mouse_y()), lvldat_mainLayer_activeMaterial);
}

void obj_editorGrid::mouseRightHeld() {
  if (global.playerLocked) scr_clearTile(*this, cell_of(mouse_x()), cell_of(mouse_y()));
}

void obj_editorGrid::step() {
  if (keyboard_check_pressed(key_of('T'))) {
    scr_updateMainGridDS(*this);
    // `scr_makeSolid` does not look for blocks that are already there, so without this each press
    // would stack another on every exposed tile.
    instance_destroy_all<obj_par_Solid>();
    scr_makeSolid();
  }
  if (keyboard_check_pressed(vk_f9)) scr_lvl_save();
}

void obj_editorGrid::drawGui() {
  const auto [left, top, right, bottom] = ed_panel_Info;
  drawShade(left, top, right, bottom, 0.4);
  draw_set_halign(fa_left);
  draw_set_font(fnt_cb);
  draw_text_colour(left + 4, top + 4, "Edit Mode: " + string(ed_mode), txtCol_red2, txtCol_red1, 1);
  draw_text_colour(left + 4, top + 10, "LvL Name: " + std::string(lvldat_name), txtCol_red2, txtCol_red1, 1);
}

void scr_placeNewTile(obj_editorGrid& editor, int cx, int cy, int material) {
  if (!editor.lvldat_ds_grid_tmat.contains(cx, cy)) return;
  editor.lvldat_ds_grid_tmat(cx, cy) = material;
  // Only the eight neighbours decide the style, so it can be taken before the tile exists.
  scr_makeTile(cx, cy, recordStyle(editor, cx, cy), material);
}

void scr_clearTile(obj_editorGrid& editor, int cx, int cy) {
  if (!editor.lvldat_ds_grid_tmat.contains(cx, cy)) return;
  if (const auto tile = tile_layer_find(mainLayer, cx * tile_size, cy * tile_size)) {
    editor.lvldat_ds_grid_tmat(cx, cy) = obj_editorGrid::erased;
    editor.lvldat_ds_grid_tstyle(cx, cy) = 0;
    tile_delete(*tile);
  }
  if (auto* block = editor.instance_place<obj_sol_Block>(cx * tile_size, cy * tile_size)) block->instance_destroy();
}

void scr_updateMainGridDS(obj_editorGrid& editor) {
  forEachTile(mainLayer, [&](const Tile& tile, int cx, int cy) {
    if (!editor.lvldat_ds_grid_tmat.contains(cx, cy)) return;
    scr_replaceTile(tile, recordStyle(editor, cx, cy), editor.lvldat_ds_grid_tmat(cx, cy));
  });
}

void scr_makeSolid() {
  forEachTile(mainLayer, [](const Tile& tile, int cx, int cy) {
    // A tile with all eight neighbours filled has style 43 and gets no block; with only the lower
    // right one missing it has style 41 and gets one.
    if (scr_autotile(mainLayer, cx, cy) != enclosedStyle) instance_create<obj_sol_Block>(tile.x, tile.y);
  });
}

// For room 7 the file holds `[7]`; no tiles or materials are written.
void scr_lvl_save() { file_text_write("GameSave.sav", "[" + string(room().index) + "]"); }

}  // namespace ixla
