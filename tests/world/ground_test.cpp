/*
 * Checks how placeholder tiles become shaped ground, walls, path cells and blocks when a room's
 * grid is set up, and how backdrops are shown and scrolled. Most ground tests lay placeholder
 * tiles first and create obj_lvldat_mainGridSetup afterwards, because the setup works on the tiles
 * already there. They then read back the styles, the path grid and the number of blocks. Others
 * call the style and material functions directly, without laying any tiles.
 */
#include <set>

#include "support/game_test.hpp"
#include "world/autotile.hpp"
#include "world/grid_setup.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

class Ground : public GameTest {
 protected:
  /// Paints soil (s) and barriers (x) from the room's corner, and sets the grid up.
  void paint(std::initializer_list<std::string_view> rows) {
    play("room gs01_spawnCenter; clear");
    for (int y = 0; const std::string_view row : rows) {
      for (int x = 0; const char cell : row) {
        // Both kinds come from column 0 of the set: soil from row 1, which is material 5, and a
        // barrier from row 0, which is material 99.
        if (cell != '.') tile_add({tiles_define, 0, cell == 's' ? tile_size : 0, x, y, mainLayer});
        x += tile_size;
      }
      y += tile_size;
    }
    instance_create<obj_lvldat_mainGridSetup>(0, 0);
  }

  static int styleAt(int cx, int cy) {
    const auto tile = tile_layer_find(mainLayer, cx * tile_size, cy * tile_size);
    // The top edge is already row times 16, which equals the number of styles in the rows above,
    // so adding the column gives the style: left 176 and top 32 make 32 + 11 = 43. The result is
    // -1 where there is no tile or the tile is not from the soil set.
    return tile && tile->background == tiles_m_sort_soil ? tile->top + tile->left / tile_size : -1;
  }
};

TEST_F(Ground, CellsAreShapedByTheirNeighboursAndOnlyOpenOnesGetBlocks) {
  paint({
      "s.........",
      "..sss..s..",
      "..sss.....",
      "..sss..sx.",
  });
  EXPECT_EQ(styleAt(0, 0), 11);  // Beyond the room's edge is ground.
  EXPECT_EQ(styleAt(2, 1), 9);
  EXPECT_EQ(styleAt(3, 2), 43);
  EXPECT_EQ(styleAt(7, 1), 44);
  EXPECT_EQ(styleAt(7, 3), 1);                                    // A barrier shapes its neighbour,
  EXPECT_EQ(styleAt(8, 3), -1);                                   // is not seen,
  EXPECT_TRUE(scr_MPGridCheckCell(global.lvldat_mp_grid, 8, 3));  // and bars only fliers.
  // Twelve soil cells are painted. Only (3, 2) has all its sides filled, which leaves eleven, and
  // the barrier adds none.
  EXPECT_EQ(instance_number<obj_sol_Block>(), 11);
}

TEST_F(Ground, TheLastRowReachesBelowTheRoomAndTheGroundBeyondTheEdgesNeedsNoBlocks) {
  // 540 pixels make 34 rows, the last of which holds only 12 pixels of the room.
  play("room gs01_spawnCenter; clear");
  // Fills rows 30 to 33, the last starting at pixel 528.
  for (int y = 480; y < 544; y += tile_size) {
    for (int x = 0; x < room_width(); x += tile_size) tile_add({tiles_define, 0, tile_size, x, y, mainLayer});
  }
  instance_create<obj_lvldat_mainGridSetup>(0, 0);
  EXPECT_EQ(global.cellsH, 34);
  EXPECT_TRUE(scr_MPGridCheckCell(global.lvldat_mp_grid, 5, 33));
  EXPECT_TRUE((std::set{21, 47, 48, 49}).contains(styleAt(5, 30)));
  // Row 33 has the fully surrounded style too, since what lies below the room counts as ground.
  for (const int row : {31, 32, 33}) EXPECT_EQ(styleAt(5, row), 43) << row;
  // Only the floor's surface is open.
  EXPECT_EQ(instance_number<obj_sol_Block>(), room_width() / tile_size);
  // One block for each column, all in row 30. The end columns get no extra ones, as their outer
  // sides face ground beyond the room.
  for (const auto& block : with<obj_sol_Block>()) EXPECT_EQ(block.y, 480);
}

TEST_F(Ground, ALongFloorShowsAllItsVariantsAndNoOthers) {
  const std::string row(60, 's');
  paint({"", row, row});
  std::set<int> styles;
  // Cell 59 is left out because its right side is open, which gives it another shape, and cell 0
  // because it touches the room's edge. The empty first row keeps the floor's top open.
  for (int cx = 1; cx < 59; ++cx) styles.insert(styleAt(cx, 1));
  EXPECT_EQ(styles, (std::set{21, 47, 48, 49}));
}

TEST_F(Ground, ACornerCountsOnlyBetweenTwoFilledSides) {
  // NE is dropped because E is empty, so this equals N alone. In the next line NE counts, between
  // N and E, while SW is dropped.
  EXPECT_EQ(styleOfShape(N | NE), 0);
  EXPECT_EQ(styleOfShape(N | E | NE | SW), 8);
  std::set<int> styles;
  for (unsigned neighbours = 0; neighbours < 256; ++neighbours) styles.insert(styleOfShape(neighbours));
  // The 256 neighbour combinations collapse to 47 styles, the highest being 46. Styles 47 to 49
  // are therefore variants that no shape yields by itself.
  EXPECT_EQ(styles.size(), 47U);
  EXPECT_EQ(*styles.rbegin(), 46);
}

TEST_F(Ground, AMaterialIsNumberedByItsPlaceInTheSetAndFourIsSkipped) {
  // In tiles_define a row holds four materials. The first row gives its column, except that column
  // 0 gives 99; later rows give 4 * row + column + 1, so column 2 of row 1 is 7. In
  // tiles_wall_soil a row adds nine: 5 + 9 = 14.
  const std::tuple<Background, int, int, int> cases[]{
      {tiles_define, 0, 0, 99}, {tiles_define, 1, 0, 1},    {tiles_define, 3, 0, 3},
      {tiles_define, 0, 1, 5},  {tiles_define, 2, 1, 7},    {tiles_define, 3, 1, 8},
      {tiles_define, 0, 2, 9},  {tiles_wall_soil, 5, 0, 5}, {tiles_wall_soil, 5, 1, 14}};
  for (const auto& [set, column, row, material] : cases) {
    EXPECT_EQ(scr_autotile_getMaterial({set, column * tile_size, row * tile_size}), material) << column << "," << row;
  }
}

TEST_F(Ground, StylesLieInRowsOfSixteen) {
  // Style 58 is column 10 of row 3, so left 160 and top 48. Style 64 does not wrap into a fifth
  // row: it gives left 64 * 16 = 1024 and top 0.
  for (const auto& [style, left, top] : {std::tuple{16, 0, 16}, {58, 160, 48}, {64, 1024, 0}}) {
    EXPECT_EQ(std::pair(scr_tile_convertIndexToBGX(style), scr_tile_convertIndexToBGY(style)), std::pair(left, top));
  }
}

TEST_F(Ground, OnlyThePlaceholderOfAWallSetIsVaried) {
  play("room gs01_spawnCenter; clear");
  const auto wallsFrom = [](int column, int row) {
    for (int x = 0; x < room_width(); x += tile_size) {
      tile_add({tiles_wall_soil, column * tile_size, row * tile_size, x, 0, farWallLayer});
    }
    instance_create<obj_lvldat_mainGridSetup>(0, 0);
    std::set<int> rows;
    for (int x = 0; x < room_width(); x += tile_size) rows.insert(tile_layer_find(farWallLayer, x, 0)->top / tile_size);
    return rows;
  };
  // The placeholder in row 0 spreads over six rows, with row 3 left out, while a tile picked from
  // row 1 keeps its row.
  EXPECT_EQ(wallsFrom(5, 0), (std::set{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(wallsFrom(5, 1), std::set{1});
}

TEST_F(Ground, TheCitysLayersScrollAtTheirOwnPace) {
  arena(1000);
  // Moving one for one with the view keeps this layer still on the screen. The next two follow at
  // a half and a quarter of the view's pace.
  EXPECT_EQ(background_layer[1].x, view_xview + 240);
  EXPECT_EQ(background_layer[2].y, view_yview / 2 + 220);
  EXPECT_EQ(background_layer[3].x, view_xview / 4);
}

TEST_F(Ground, EachBackdropStyleShowsItsOwnLayers) {
  struct Shown {
    const char* room;
    std::array<bool, 6> visible;  ///< Layers 0 to 5.
  };
  const Shown cases[]{
      {"rm_sc02_entry", {true, true, true, false, false, false}},  // cave: the room's fourth layer is hidden
      {"rm_ailab_boss",
       {false, true, false, false, false, false}},  // the boss's backdrop alone, where the room puts it
      {"rm_ailab_entry", {false, false, false, false, false, true}},  // none: only layers from 5 on stay
      {"rm_sc01_spawn", {true, false, false, false, false, false}},   // industry keeps the room's own
  };
  for (const auto& [room, visible] : cases) {
    play(std::string("room ") + room + "; step 1");
    for (int layer = 0; layer < 6; ++layer) EXPECT_EQ(background_layer[layer].visible, visible[layer]) << room << layer;
  }
  // The loop's last room, rm_sc01_spawn, is still up. Its layers 1 and 2 are hidden but are
  // positioned all the same.
  EXPECT_EQ(background_layer[1].y, view_yview / 2 + 100);
  EXPECT_EQ(background_layer[2].y, view_yview / 8 + 150);
  play("room rm_ailab_boss; step 1");
  EXPECT_EQ(std::pair(background_layer[1].x, background_layer[1].y), std::pair(280.0, 75.0));
}

}  // namespace
}  // namespace ixla
