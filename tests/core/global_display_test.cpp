/*
 * Shows a notice during play, photographs the window and isolates the pixels in the lettering
 * colour, then compares their extent and number with what the font's own sheet gives for the same
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graphics/image.hpp"
#include "platform/graphics/typeface.hpp"
#include "platform/notices.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

using engine::Image;
using engine::Pixel;

using GlobalDisplay = GameTest;

constexpr Pixel lettering{255, 214, 92, 255};

TEST_F(GlobalDisplay, ShowsTheEnginesNoticesInTheGamesOwnLettering) {
  const std::string notice = "THE GAME GOES ON WITHOUT SAVING";
  arena();
  step();
  engine::show_player(notice);
  step();
  Image shown = session().photograph();
  long litPixels = 0;
  for (Pixel& pixel : shown.pixels) {
    // Alpha becomes a mask, so the box measured below encloses the lettering and not the arena
    // behind it.
    pixel.alpha = pixel == lettering ? 255 : 0;
    litPixels += static_cast<long>(pixel.alpha != 0);
  }
  const Box letters = shown.ink(shown.bounds());

  // What the game's font makes of the text, where a pixel of the GUI is two of the picture.
  const engine::Pictures& pictures = gameAssets().pictures;
  const engine::Sheet& sheet = pictures.sheet(pictures.sheet_of(fnt_pp2s));
  const engine::Typeface font(sheet, ' ', true, 1);
  const Image glyphs = sheet.file.decode();
  int top = sheet.height();
  int bottom = -1;
  long ink = 0;
  for (const char letter : notice) {
    if (letter == ' ') continue;
    const Box& glyph = font.glyph(letter).patch->ink;
    top = std::min(top, glyph.top);
    bottom = std::max(bottom, glyph.bottom);
    // Cells start at the blank, so 'A' is cell 65 - 32 = 33.
    const Box cell = sheet.cell(letter - ' ');
    for (int y = cell.top; y <= cell.bottom; ++y) {
      ink += std::count_if(&glyphs.at(cell.left, y), &glyphs.at(cell.right, y) + 1,
                           [](Pixel pixel) { return pixel.alpha != 0; });
    }
  }
  // The gap after the last letter counts in the font's width but leaves no ink.
  EXPECT_EQ(letters.width(), 2 * (font.width(notice) - 1));
  EXPECT_EQ(letters.height(), 2 * (bottom - top + 1));
  // Each GUI pixel covers 2 by 2 picture pixels, hence four.
  EXPECT_EQ(litPixels, 4 * ink);
}

}  // namespace
}  // namespace ixla
