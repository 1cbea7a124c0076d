/*
 * Checks the picture files against what the game code assumes of them. The sprite test compares
 * frames with their descriptions, the slope test compares dressed pictures with their masks, and
 * the last one asks the autotile code for a style and looks at the edges of its picture in each
 * material's set. All three read the files through the catalogue, in whose order an index stands
 * for a picture.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/graphics/image.hpp"
#include "platform/runtime/object_type.hpp"
#include "session/session.hpp"
#include "world/autotile.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

using engine::Image;

/// A picture that only repeats one frame, or has nothing where it collides, has lost a drawing.
TEST(Pictures, EverySpriteFillsItsDescriptionAndItsFramesMove) {
  const engine::Assets& assets = gameAssets();
  const auto files = assets.catalogue.locate(assets.catalogue.sprites, {"sprites"}, ".png");
  // The files come in the order of the sprite numbers, so one index serves for the file, the shape
  // and the sheet.
  for (Sprite sprite{0}; sprite.index < std::ssize(files); ++sprite.index) {
    SCOPED_TRACE(files[sprite.index].filename());
    const SpriteShape& shape = assets.pictures.shape(sprite);
    const Image strip = engine::read_png(files[sprite.index]);
    const engine::Sheet& sheet = assets.pictures.sheet(engine::Pictures::sheet_of(sprite));
    const auto frame = [&](int index) { return strip.cut_out(sheet.cell(index)); };
    // A box may reach beyond its frame.
    const Box inFrame{std::max(shape.box.left, 0), std::max(shape.box.top, 0),
                      std::min(shape.box.right, shape.width - 1), std::min(shape.box.bottom, shape.height - 1)};
    // A single frame has nothing to differ from, so it passes from the start.
    bool moves = shape.frames == 1;
    bool inkInBox = false;
    // It stops as soon as both findings are in, which saves cutting out the remaining frames of a
    // long strip.
    for (int index = 0; index < shape.frames && !(moves && inkInBox); ++index) {
      // Every frame is compared with the first, so one that differs is enough.
      moves = moves || frame(index).pixels != frame(0).pixels;
      inkInBox = inkInBox || !frame(index).ink(inFrame).is_empty();
    }
    EXPECT_TRUE(moves);
    EXPECT_TRUE(inkInBox);
  }
}

/// A slope that is drawn beside or above the line it is walked on leaves feet in the air or a gap in the ground.
TEST(Pictures, EveryDressedSlopeIsDrawnToTheShapeThatIsWalkedOn) {
  const engine::Assets& assets = gameAssets();
  const auto files = assets.catalogue.locate(assets.catalogue.sprites, {"sprites"}, ".png");
  // Reduces the first frame to covered or not for each pixel, so colour and shading make no
  // difference. Even a faint pixel counts as covered.
  const auto inked = [&](Sprite sprite) {
    const Image frame = engine::read_png(files[sprite.index])
                            .cut_out(assets.pictures.sheet(engine::Pictures::sheet_of(sprite)).cell(0));
    std::vector<bool> covered;
    for (const engine::Pixel& pixel : frame.pixels) covered.push_back(pixel.alpha > 0);
    return covered;
  };
  // The types are hidden inside solids.cpp, so they can only be reached by name.
  for (const std::string_view name :
       {"obj_slope1_soil_R", "obj_slope1_sewer_R", "obj_slope1_fac_R", "obj_slope1_soil_L", "obj_slope1_sewer_L",
        "obj_slope1_fac_L", "obj_slope2_soil_R", "obj_slope2_conc_R", "obj_slope2_fac_R", "obj_slope2_soil_L",
        "obj_slope2_conc_L", "obj_slope2_fac_L"}) {
    SCOPED_TRACE(name);
    const ObjectType* type = engine::find_type(name);
    // An assertion and not an expectation, as the next line reads through the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(inked(type->info.sprite), inked(type->info.mask));
  }
}

// Goes through all 256 sets of neighbours, one bit for each side and corner.
TEST(Pictures, EveryShapeOfEveryMaterialJoinsItsNeighbours) {
  const engine::Catalogue& catalogue = gameAssets().catalogue;
  const auto files = catalogue.locate(catalogue.backgrounds, {"backgrounds"}, ".png");
  constexpr int last = tile_size - 1;
  constexpr int rim = 4;  // An open side may eat this far into the sides next to it.
  // Each of these styles has three variants in a row: 21 may also be drawn as 47, 48 or 49. The
  // highest is 58, which still fits in the 64 places of a set.
  const std::map<int, int> firstVariant{{21, 47}, {27, 50}, {24, 53}, {18, 56}};

  for (const Background material : {tiles_m_sort_conc, tiles_m_sort_soilsteel, tiles_m_sort_fac, tiles_m_sort_soil,
                                    tiles_m_sort_wood, tiles_m_sort_sewer}) {
    const Image set = engine::read_png(files[material.index]);
    for (unsigned neighbours = 0; neighbours < 256; ++neighbours) {
      // The plain style stays first, because the loop looks up its variants by styles[0] while it
      // adds them.
      std::vector styles{styleOfShape(neighbours)};
      for (int i = 0; i < 3 && firstVariant.contains(styles[0]); ++i) styles.push_back(firstVariant.at(styles[0]) + i);

      // A side that meets a neighbour is closed, right into the corners that lie inside the ground.
      const auto expectClosed = [&](unsigned side, unsigned startCorner, unsigned endCorner, auto pixelAlong) {
        if ((neighbours & side) == 0) return;
        // Both bits of a corner must be set for the edge to be closed up to its end. With 16 pixel
        // tiles and only N set, pixels 4 to 11 are checked; with W and NW as well, 0 to 11.
        const int from = (neighbours & startCorner) == startCorner ? 0 : rim;
        const int to = (neighbours & endCorner) == endCorner ? last : last - rim;
        for (const int style : styles) {
          for (int along = from; along <= to; ++along) {
            const auto [x, y] = pixelAlong(along);
            // A failure leaves only this lambda, so the other sides are still checked.
            ASSERT_TRUE(
                set.at(scr_tile_convertIndexToBGX(style) + x, scr_tile_convertIndexToBGY(style) + y).is_opaque())
                << files[material.index].filename() << " style " << style << " at " << x << ", " << y;
          }
        }
      };
      // Along runs from left to right or from top to bottom, so the start corner has to be the
      // left or the upper one.
      expectClosed(N, W | NW, E | NE, [](int along) { return std::pair(along, 0); });
      expectClosed(S, W | SW, E | SE, [&](int along) { return std::pair(along, +last); });
      expectClosed(W, N | NW, S | SW, [](int along) { return std::pair(0, along); });
      expectClosed(E, N | NE, S | SE, [&](int along) { return std::pair(+last, along); });
    }
  }
}

}  // namespace
}  // namespace ixla
