#include "platform/notices.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "picture_assets.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/draw.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/runtime/clock.hpp"

namespace ixla::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double second = 1e6;

TEST(Notices, AreShownForSixSecondsOnceEachAndAFewAtATime) {
  SimulatedClock clock;
  Notices notices(clock);
  show_player("Progress cannot be saved: Permission denied");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED"));
  clock.sleep_until(5.9 * second);
  show_player("a second");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED", "A SECOND"));
  clock.sleep_until(6 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  // Said again while it is shown, it is shown for longer and once.
  show_player("a second");
  clock.sleep_until(11.9 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  for (const char* more : {"a third", "a fourth", "a fifth"}) show_player(more);
  EXPECT_THAT(notices.shown(), ElementsAre("A THIRD", "A FOURTH", "A FIFTH"));
  clock.sleep_until(18 * second);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

TEST(Notices, GoNowhereWhereNoGameRuns) {
  EXPECT_EQ(Notices::find(), nullptr);
  show_player("Progress cannot be saved: Permission denied");
  SimulatedClock clock;
  const Notices notices(clock);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

constexpr Pixel lettering{255, 214, 92, 255};

bool isDark(Pixel pixel) { return pixel.red < 128 && pixel.green < 128 && pixel.blue < 128; }

/// The smallest box that holds every pixel of the rows from `top` to `bottom` that passes `kept`; it may be empty.
template <class Kept>
Box extent(const Image& image, int top, int bottom, Kept kept) {
  Image marks(image.width, image.height);
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < image.width; ++x) marks.at(x, y).alpha = kept(image.at(x, y)) ? 255 : 0;
  }
  return marks.ink(marks.bounds());
}

/// A notice as photographed: its dark band and its lettering on it.
struct Band {
  Box band;
  Box letters;
  long litPixels = 0;
  long darkPixels = 0;
};

/// The notices over a white picture, from the top down: each a run of rows that hold either its band or its lettering.
std::vector<Band> bandsIn(const Image& image) {
  std::vector<Band> bands;
  const auto inBand = [&](int y) {
    return std::ranges::any_of(&image.at(0, y), &image.at(0, y) + image.width,
                               [](Pixel pixel) { return isDark(pixel) || pixel == lettering; });
  };
  for (int y = 0; y < image.height; ++y) {
    if (!inBand(y)) continue;
    const int top = y;
    while (y + 1 < image.height && inBand(y + 1)) ++y;
    Band& band = bands.emplace_back();
    band.band = extent(image, top, y, isDark);
    band.letters = extent(image, top, y, [](Pixel pixel) { return pixel == lettering; });
    for (int row = top; row <= y; ++row) {
      for (int x = 0; x < image.width; ++x) {
        band.litPixels += static_cast<long>(image.at(x, row) == lettering);
        band.darkPixels += static_cast<long>(isDark(image.at(x, row)));
      }
    }
  }
  return bands;
}

/// Notices over white, in the one font of the assets, whose "A" has three columns and six rows of ink.
class NoticesDrawn : public testing::Test, public PictureAssets {
 protected:
  static constexpr int letterInk = 3 * 6;
  static constexpr int letterHeight = 6;

  NoticesDrawn() {
    graphics.show(notices);
    set_notice_font(Font{0});
  }

  /// The frame in pixels of the picture, 960 x 540, for a GUI this wide.
  Image shot(int guiWidth) {
    display_set_gui_size(guiWidth, guiWidth * 9 / 16);
    graphics.begin_room({0, 0, 960, 540}, c_black);
    draw_clear_alpha(c_white, 1);
    graphics.begin_gui();
    graphics.end_frame({0, 0});
    if (!camera) camera.emplace(pictures);
    return camera->take(graphics.frame());
  }

  /// Words of five letters, enough to run wider than `width` on one line.
  static std::string wordsWiderThan(int width) {
    std::string words = "aaaaa";
    for (int shown = 5 * 4; shown <= width; shown += 3 + 5 * 4) words += " aaaaa";
    return words;
  }

  const Pictures pictures{catalogue()};
  Graphics graphics{pictures};
  SimulatedClock clock;
  Notices notices{clock};
  std::optional<Camera> camera;
};

/// Its band keeps eight pixels of the GUI from each side of the picture, however long the notice, and its lettering is
/// centred on the band and in the picture, with a margin of at least two pixels of the GUI all round.
void expectCentredOnItsBand(const Band& shown, int scale) {
  const Box& band = shown.band;
  const Box& letters = shown.letters;
  EXPECT_GT(band.top, 0);
  EXPECT_GE(band.left, 8 * scale);
  EXPECT_LE(band.right, 959 - 8 * scale);
  EXPECT_EQ(shown.darkPixels + shown.litPixels, static_cast<long>(band.width()) * band.height());
  EXPECT_GT(letters.left - band.left, 2 * scale);
  EXPECT_GT(letters.top - band.top, 2 * scale);
  EXPECT_NEAR(letters.left - band.left, band.right - letters.right, scale);
  EXPECT_EQ(letters.top - band.top, band.bottom - letters.bottom);
  EXPECT_NEAR(letters.left, 959 - letters.right, scale);
}

TEST_F(NoticesDrawn, AreLetteredOnDarkBandsCentredBelowTheTopEachOnceAndBelowTheOneBefore) {
  for (const int guiWidth : {480, 960, 320}) {
    const int scale = 960 / guiWidth;
    SCOPED_TRACE(guiWidth);
    clock.sleep_until(clock.now() + Notices::shown_seconds * second);
    notices.post("aaaaa aa");
    notices.post("aaa aaaaa aaaaa aaaaa aa");
    notices.post("aaaaa aa");
    const std::vector<Band> bands = bandsIn(shot(guiWidth));
    ASSERT_EQ(bands.size(), 2);
    for (const Band& shown : bands) expectCentredOnItsBand(shown, scale);
    EXPECT_EQ(bands[0].litPixels, 20L * letterInk * scale * scale);
    EXPECT_EQ(bands[1].litPixels, 7L * letterInk * scale * scale);
    EXPECT_EQ(bands[0].letters.height(), letterHeight * scale);
    // The same margins round a short notice as round a long one.
    EXPECT_NEAR(bands[0].letters.left - bands[0].band.left, bands[1].letters.left - bands[1].band.left, scale);
    EXPECT_EQ(bands[0].band.height(), bands[1].band.height());
  }
}

TEST_F(NoticesDrawn, AreWrappedBetweenWordsToFitTheWindowAndShowTheirWordsAsWritten) {
  struct Case {
    std::string text;
    int letters;
    int lines;
  };
  for (const int guiWidth : {480, 960, 320}) {
    const int scale = 960 / guiWidth;
    const std::string across = wordsWiderThan(guiWidth);
    for (const Case& notice :
         {Case{"aa#aa aa", 6, 1}, Case{across, static_cast<int>(std::ranges::count(across, 'a')), 2}}) {
      SCOPED_TRACE(std::to_string(guiWidth) + " " + notice.text);
      clock.sleep_until(clock.now() + Notices::shown_seconds * second);
      notices.post(notice.text);
      const Image image = shot(guiWidth);
      const std::vector<Band> bands = bandsIn(image);
      ASSERT_EQ(bands.size(), 1);
      expectCentredOnItsBand(bands[0], scale);
      EXPECT_EQ(bands[0].litPixels, static_cast<long>(notice.letters) * letterInk * scale * scale);
      const Box& letters = bands[0].letters;
      ASSERT_EQ(letters.height(), notice.lines * letterHeight * scale);
      // Each line is centred too.
      for (int line = 0; line < notice.lines; ++line) {
        const int top = letters.top + line * letterHeight * scale;
        const Box ink =
            extent(image, top, top + letterHeight * scale - 1, [](Pixel pixel) { return pixel == lettering; });
        EXPECT_NEAR(ink.left, 959 - ink.right, scale) << line;
      }
    }
  }
}

}  // namespace
}  // namespace ixla::engine
