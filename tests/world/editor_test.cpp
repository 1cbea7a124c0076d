/*
 * Drives the level editor, its new-map menu and the tile collision lookups with scripted input,
 * then checks tiles, blocks, grids and rooms. The editor tests share one fixture whose room is
 * entered before each test, and read the live editor instance. The collision tests place single
 * tiles in an arena and query points or a moved player against them. Positions are pixels in some
 * calls and cells of 16 pixels in others.
 */
#include "world/editor.hpp"

#include "support/game_test.hpp"
#include "world/autotile.hpp"
#include "world/tile_collision.hpp"

namespace ixla {
namespace {

class Editor : public GameTest {
 protected:
  Editor() { play("room gs00_blank; step 90"); }

  static obj_editorGrid& editor() { return *instance_first<obj_editorGrid>(); }
  static bool hasTile(int x, int y) { return scr_tileCheckCell(mainLayer, x, y); }
  static bool hasBlock(int x, int y) { return editor().collision_point<obj_sol_Block>(x, y, false); }
};

TEST_F(Editor, PaintsAndErasesOnlyWhileThePlayerIsLocked) {
  play("aim 200 296; step 30; tap MouseLeft");
  EXPECT_FALSE(hasTile(200, 296));

  // The same click that did nothing above now paints. Pixel (200, 296) is cell (12, 18), and (216,
  // 296) is its right-hand neighbour (13, 18).
  global.playerLocked = true;
  play("tap MouseLeft; aim 216 296; step 30; tap MouseLeft");
  EXPECT_TRUE(hasTile(200, 296));
  EXPECT_FALSE(hasBlock(200, 296));
  EXPECT_EQ(editor().lvldat_ds_grid_tstyle(12, 18), styleOfShape(0));

  const int blocks = instance_number<obj_sol_Block>();
  // Painting alone leaves a tile with the unconnected style and no block. T adds both blocks and
  // reshapes: cell (12, 18) now has a neighbour to the east.
  play("tap T");
  EXPECT_EQ(instance_number<obj_sol_Block>(), blocks + 2);
  EXPECT_EQ(editor().lvldat_ds_grid_tstyle(12, 18), styleOfShape(E));

  // The pointer still rests on (216, 296), so only that cell loses its tile and block.
  play("tap MouseRight");
  EXPECT_FALSE(hasTile(216, 296) || hasBlock(216, 296));
  EXPECT_TRUE(hasTile(200, 296) && hasBlock(200, 296));
}

TEST_F(Editor, IgnoresCellsOutsideItsGrids) {
  for (const auto& [cx, cy] : {std::pair{5, 33}, {-1, 5}, {128, 5}, {5, -1}}) {
    scr_placeNewTile(editor(), cx, cy, concrete);
    scr_clearTile(editor(), cx, cy);
  }
  EXPECT_EQ(tile_layer_find(mainLayer, 80, 528).value().background, tiles_define);
  // In a grid stored row by row and 128 wide, cell (-1, 5) would land on (127, 4), and (128, 5) on
  // (0, 6). Both must stay 0.
  EXPECT_EQ(editor().lvldat_ds_grid_tmat(127, 4), 0);
  EXPECT_EQ(editor().lvldat_ds_grid_tmat(0, 6), 0);
}

TEST_F(Editor, SavesOneListHoweverOftenItIsAsked) {
  play("tap F9; tap F9");
  EXPECT_EQ(file_text_read("GameSave.sav"), "[1]");
}

using TrialMenu = GameTest;

TEST_F(TrialMenu, WrapsRoundAndSubmitsOnRelease) {
  play("room men_Editor; spawn obj_ui_newMap 0 0; tap W; tap Enter; expect obj_ui_newMap 1");
  // Holding Space for five steps must not leave the room; only the release does.
  play("expect obj_ui_textboxMSG 1; tap Down; tap S; press Space; step 5; expect room men_Editor");
  play("release Space; step 1; expect room men_Options; expect obj_ui_newMap 0");
}

using TileCollision = ArenaTest;

TEST_F(TileCollision, LooksUpTheColumnOfACellsTile) {
  EXPECT_EQ(scr_tileGetCollision({}, 20, floorY), TileCollisionMap::noTile);

  scr_makeTile(1, 0, 19, concrete);
  const TileCollisionMap tiles = scr_tile_createCollision();
  // Style 19 is column 3 of the second row of sixteen, hence 3.
  EXPECT_EQ(scr_tileGetCollision(tiles, 20, 5), 3);
  EXPECT_EQ(scr_tile_checkCollision(tiles, 40, 20), 3);
  for (const auto& [x, y] : {Point{5, 5}, {-1, 0}, {2048, 0}, {20, 530}}) {
    EXPECT_EQ(scr_tileGetCollision(tiles, x, y), TileCollisionMap::noTile) << x << ", " << y;
  }
}

TEST_F(TileCollision, ProbesBesideTheBox) {
  // The floor's tiles are not from the top row of their set.
  EXPECT_TRUE(scr_tileOverlapAt(player(), mainLayer, vk_down, 0, 1));
  // The overlap test above counts this floor, but scr_tileCollide does not until a tile with style
  // 0 is laid under the player. It then reaches that tile from three pixels up, not from four.
  EXPECT_FALSE(scr_tileCollide(player(), mainLayer, vk_down));
  EXPECT_FALSE(scr_tileOverlapAt(player(), mainLayer, vk_left, 1, 1));

  scr_makeTile(25, floorY / tile_size, 0, concrete);
  player().y = standingY - 3;
  EXPECT_TRUE(scr_tileCollide(player(), mainLayer, vk_down));
  player().y = standingY - 4;
  EXPECT_FALSE(scr_tileCollide(player(), mainLayer, vk_down));
}

TEST_F(TileCollision, ShapesACellFromThePathGrid) {
  Grid<int> styles(8, 8);
  ground(32, 32, 48, 48);
  scr_MP2tileStyles(global.lvldat_mp_grid, styles, 2, 3);
  scr_MP2tileStyles(global.lvldat_mp_grid, styles, 5, 5);
  EXPECT_EQ(styles(2, 3), 0);
  // 44 is the style of a cell with no filled side.
  EXPECT_EQ(styles(5, 5), 44);
}

}  // namespace
}  // namespace ixla
