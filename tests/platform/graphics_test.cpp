/*
 * Draws with the game's own drawing functions and checks the pixels that come out. A frame is
 * first only recorded by Graphics, in the order room, GUI, end of frame, and becomes a picture
 * when a Camera, a Renderer or a Window takes it. The drawing functions are not handed the
 * Graphics they record into, so the fixture keeps one alive for each test. Expected boxes include
 * both corners, and expected colours follow from the small test pictures that PictureAssets
 * provides.
 */
#include "platform/graphics/graphics.hpp"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <csignal>

#include "picture_assets.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/gl_context.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/graphics/window.hpp"
#include "platform/input/input_state.hpp"

namespace ixla::engine {
namespace {

// Blended colours may differ by two in each channel through rounding, and alpha is not compared.
MATCHER_P3(Shows, red, green, blue, "") {
  return abs(arg.red - red) <= 2 && abs(arg.green - green) <= 2 && abs(arg.blue - blue) <= 2;
}

long count(const Image& image, Pixel pixel) { return std::ranges::count(image.pixels, pixel); }

/// The smallest box that holds every pixel of this colour.
Box extent(Image image, Pixel colour) {
  // The image is a copy, so its alpha can be overwritten to leave only the wanted colour as ink.
  for (Pixel& pixel : image.pixels) pixel.alpha = pixel == colour ? 255 : 0;
  return image.ink(image.bounds());
}

class Drawn : public testing::Test, public PictureAssets {
 protected:
  using Handler = std::function<void()>;
  static constexpr ViewArea whole{0, 0, 960, 540};

  void record(
      const Handler& room, const ViewArea& view = whole, const Handler& gui = [] {}) {
    graphics.begin_room(view, c_black);
    room();
    graphics.begin_gui();
    gui();
    // The pointer lies at (700, 400), which is where the cursor sprite is expected.
    graphics.end_frame({700, 400});
  }

  Image shot(
      const Handler& room, const ViewArea& view = whole, const Handler& gui = [] {}) {
    record(room, view, gui);
    // Made at the first shot and then kept, so that a test can ask it for the draw calls of its
    // latest picture.
    if (!camera) camera.emplace(pictures);
    return camera->take(graphics.frame());
  }

  static Surface filled(Colour colour, double alpha) {
    Surface surface = surface_create(960, 540);
    surface_set_target(surface);
    draw_clear_alpha(colour, alpha);
    surface_reset_target();
    return surface;
  }

  const Pictures pictures{catalogue()};
  Graphics graphics{pictures};
  std::optional<Camera> camera;
};

TEST_F(Drawn, SpritesScaleMirrorAndTurnAboutTheirOrigin) {
  // The flag's red pixel lies just up and left of the origin, so at scale 2 by 3 it covers x 98 to
  // 99 and y 97 to 99. A quarter turn goes counterclockwise and makes it 3 wide and 2 high, below
  // the origin's line.
  const auto redAt = [&](double xscale, double angle) {
    return extent(shot([&] { draw_sprite_ext(flag, 0, 100, 100, xscale, 3, angle, c_white, 1); }), red);
  };
  EXPECT_EQ(redAt(2, 0), (Box{98, 97, 99, 99}));
  EXPECT_EQ(redAt(-2, 0), (Box{100, 97, 101, 99}));
  EXPECT_EQ(redAt(2, 90), (Box{97, 100, 99, 101}));
}

TEST_F(Drawn, FramesWrapRoundAndLargeSpritesDrawLikeSmallOnes) {
  const Image image = shot([] {
    // Frame numbers are rounded down before they wrap, so -0.5 becomes -1 and thus the last frame,
    // the blue one. Cut towards zero it would be the red one. The unset sprite and the NaN must
    // draw nothing.
    draw_sprite(flag, -0.5, 10, 10);
    draw_sprite(poster, 3.9, 100, 50);
    draw_sprite({}, 0, 0, 0);
    draw_sprite(flag, NAN, NAN, 0);
  });
  EXPECT_EQ(extent(image, blue), (Box{8, 8, 11, 11}));
  EXPECT_EQ(count(image, green), 400 * 300);
  EXPECT_EQ(count(image, red), 0);
}

TEST_F(Drawn, AFilmShowsItsFramesInAnyOrderAndTwoAtOnce) {
  paint("sprites/poster.png", 400, 600, {{{0, 0, 399, 299}, red}, {{0, 300, 199, 599}, green}});
  // The fixture's pictures were made before the sheet was painted anew, so this test needs its
  // own.
  const Pictures stacked(catalogue());
  Camera filmCamera(stacked);
  for (const int first : {1, 0, 0, 1}) {
    record([&] {
      draw_sprite(poster, first, 0, 0);
      draw_sprite(poster, 1 - first, 400, 0);
    });
    const Image image = filmCamera.take(graphics.frame());
    EXPECT_EQ(extent(image, red), (Box{400 * first, 0, 400 * first + 399, 299}));
    EXPECT_EQ(count(image, green), 200 * 300);
    EXPECT_EQ(image.at(400 * (1 - first) + 300, 0), black);
  }
}

TEST_F(Drawn, TilesLeaveNoGapsAndShowNoNeighboursInAnyViewAndTakeOneCall) {
  for (const ViewArea view : {ViewArea{0.25, 0.75, 480, 270},
                              {3.5, 7.5, 960, 540},
                              {9.3, 1.1, 480, 270, 0.4},
                              {0.25, 0.25, 480, 270, 1e-6},
                              {0, 0, 960, 540, -12}}) {
    const Image image = shot(
        [] {
          // The tiles reach 160 pixels past the view, so that its corners stay covered when it is
          // turned. These are 54 rows of 80 tiles, 4320 in all, and the number of draw calls must
          // not grow with them.
          for (int y = -160; y < 700; y += 16) {
            for (int x = -160; x < 1120; x += 16) draw_background_part(tiles, 0, 0, 16, 16, x, y);
          }
        },
        view);
    EXPECT_EQ(count(image, red), 960 * 540) << view.x << " " << view.angle;
    EXPECT_EQ(camera->draw_calls(), 2);
  }
}

TEST_F(Drawn, BackgroundsRepeatAlongTheChosenAxesAndSmoothlyAcrossTheirSeam) {
  // The pattern is 32 wide, and 5000 leaves 8 over, so the seam falls between x 7 and 8.
  const Image band = shot([] { draw_background_tiled_ext(tiles, 5000, 20, 1, 1, c_white, 1, true, false); });
  EXPECT_EQ(count(band, red) + count(band, green), 960 * 16);
  EXPECT_EQ(band.at(7, 20), green);
  EXPECT_EQ(band.at(8, 20), red);

  texture_set_interpolation(true);
  const Image smooth = shot([] { draw_background_tiled_ext(tiles, 0, 0, 4, 4, c_white, 1); });
  // The centre of pixel 128 lies at 128.5 / 4 = 32.125 in the pattern, between the centres of the
  // last green column at 31.5 and the first red one at 32.5. That gives 0.625 of red and 0.375 of
  // green, or 159 and 96.
  EXPECT_THAT(smooth.at(128, 9), Shows(159, 96, 0));
}

TEST_F(Drawn, ShapesBlendAndIncludeBothCorners) {
  const Image image = shot([] {
    draw_set_colour(c_red);
    // The corners come in reverse order and both count: x 10 to 29 and y 10 to 19.
    draw_rectangle(29, 19, 10, 10, false);
    draw_set_colour(c_lime);
    draw_rectangle(50, 10, 59, 19, true);
    draw_line_width_colour(100, 50, 100, 80, 4, c_white, c_white);
    draw_set_colour(c_blue);
    draw_circle(200, 200, 20, false);
    draw_set_alpha(0.5);
    draw_rectangle(12, 12, 12, 12, false);
    draw_set_blend_mode(bm_add);
    draw_rectangle(14, 12, 14, 12, false);
    draw_set_blend_mode(bm_normal);
  });
  EXPECT_EQ(extent(image, red), (Box{10, 10, 29, 19}));
  // An outline of 10 by 10 has 4 * 10 - 4 = 36 pixels.
  EXPECT_EQ(count(image, green), 36);
  EXPECT_EQ(extent(image, white), (Box{98, 50, 101, 79}));
  EXPECT_EQ(extent(image, blue), (Box{180, 180, 219, 219}));
  EXPECT_THAT(image.at(12, 12), Shows(127, 0, 128));
  EXPECT_THAT(image.at(14, 12), Shows(255, 0, 128));
}

TEST_F(Drawn, PrimitivesSpanTheWholeFrameThoughTheAtlasHoldsOnlyItsInk) {
  // The frame is 4 by 4, so on a square of 40 each of its pixels becomes 10 by 10. The red one at
  // (1, 1) covers 10 to 19, and two inked pixels make up the 200 that are not black.
  const Vertex strip[] = {{0, 0, 0, 0}, {40, 0, 1, 0}, {0, 40, 0, 1}, {40, 40, 1, 1}};
  const Image image = shot([&] { draw_primitive(pr_trianglestrip, flag, 0, strip); });
  EXPECT_EQ(extent(image, red), (Box{10, 10, 19, 19}));
  EXPECT_EQ(count(image, black), 960 * 540 - 200);
}

TEST_F(Drawn, TextIsMeasuredWrappedAndAligned) {
  EXPECT_EQ(string_width("A A\xff"), 4 + 3 + 4);  // With no font set, in the first one.
  const Font font = font_add_sprite(letters, '#', true, 1);
  draw_set_font(font);
  // The escaped # is a letter and the bare one breaks the line, so the width is that of the longer
  // first line.
  EXPECT_EQ(string_width("\\#$ $#$"), 3 + 4 + 5 + 4);
  EXPECT_EQ(string_height("\\#$ $#$"), 10);
  // A width of 13 just holds "$ $", which is 4 + 5 + 4. The five $ take 20 but are not broken up;
  // they go on a line of their own, 20 lower.
  EXPECT_EQ(extent(shot([] { draw_text_ext(10, 10, "$ $ $$$$$", 20, 13); }), white), (Box{10, 12, 28, 34}));

  draw_set_halign(fa_center);
  const Image centred = shot([] { draw_text_colour(100, 0, "\\#", c_red, c_blue, 1); });
  EXPECT_THAT(centred.at(99, 0), Shows(230, 0, 25));
  EXPECT_THAT(centred.at(100, 4), Shows(25, 0, 230));
  font_delete(font);
  EXPECT_EQ(string_height("A"), 6);
}

TEST_F(Drawn, TheGuiIsStretchedWithoutLosingDetailAndTheCursorLiesOnTop) {
  display_set_gui_size(480, 270);
  set_cursor_sprite(flag);
  // Drawing calls that bring their own alpha, and the cursor, must not heed this one.
  draw_set_alpha(0);
  const Image image = shot([] {}, whole,
                           [] {
                             draw_sprite_ext(flag, 1, 350, 200, 10, 10, 0, c_white, 1);
                             draw_sprite_ext(letters, 0, 10, 10, 0.5, 0.5, 0, c_white, 1);
                           });
  // The GUI is doubled: the frame covers x 330 to 369 there and 660 to 739 on the picture.
  EXPECT_EQ(extent(image, blue), (Box{660, 360, 739, 439}));
  EXPECT_EQ(extent(image, white), (Box{23, 20, 24, 24}));
  EXPECT_EQ(image.at(699, 399), red);
}

TEST_F(Drawn, AnOpaqueSurfaceStaysOpaqueUnderTranslucentDrawing) {
  Surface surface = surface_create(8, 4);
  surface_set_target(surface);
  draw_rectangle_colour(0, 0, 3, 3, c_red, c_red, c_red, c_red, false);
  // Half of blue over red must leave the surface opaque, or the lime behind it would show through
  // at (1, 1). At (6, 1) the surface was empty, so there it does.
  draw_sprite_ext(flag, 1, 4, 2, 2, 1, 0, c_white, 0.5);
  surface_reset_target();
  const Image image = shot([&] {
    draw_clear_alpha(c_lime, 1);
    draw_surface_ext(surface, 0, 0, 1, 1, 0, c_white, 1);
  });
  EXPECT_THAT(image.at(1, 1), Shows(127, 0, 128));
  EXPECT_THAT(image.at(6, 1), Shows(0, 127, 128));
}

TEST_F(Drawn, ASpriteKeepsAFrameThatWasNeverRenderedAndLetsGoOfItWhenDeleted) {
  record([] { draw_sprite(flag, 1, 10, 10); });
  const std::weak_ptr<const Drawing> kept = application_surface().texture;
  OwnedSprite snapshot = sprite_create_from_surface(application_surface());
  const Sprite sprite = snapshot.get();
  // The first shot also has to render the kept frame, which takes one call more; the second finds
  // it done.
  for (const int calls : {3, 2}) {
    EXPECT_EQ(extent(shot([&] { draw_sprite(sprite, 0, 100, 0); }), blue), (Box{108, 8, 111, 11}));
    EXPECT_EQ(camera->draw_calls(), calls);
  }
  EXPECT_EQ(graphics.runtime_sprite_count(), 1);
  snapshot = {};
  EXPECT_EQ(count(shot([&] { draw_sprite(sprite, 0, 100, 0); }), blue), 0);
  EXPECT_EQ(graphics.runtime_sprite_count(), 0);
  EXPECT_TRUE(kept.expired());
}

TEST_F(Drawn, AnUnfinishedFrameIsDropped) {
  graphics.begin_room(whole, c_red);
  draw_sprite(poster, 0, 0, 0);
  EXPECT_EQ(count(shot([] {}), black), 960 * 540);
}

TEST_F(Drawn, TheOverlayShaderBlendsByTheLightsAlpha) {
  const auto lit = [&](const Surface& light) {
    return shot([&] {
             texture_set_stage(shader_get_sampler_index(overlay, "texOverlay"), surface_get_texture(light));
             shader_set(overlay);
             draw_surface_ext(filled({64, 192, 0}, 1), 0, 0, 1, 1, 0, c_white, 1);
             shader_reset();
           })
        .at(5, 5);
  };
  EXPECT_THAT(lit(filled(c_gray, 1)), Shows(64, 192, 0));
  // Overlay doubles the product in the dark half: 2 * 64 * 64 / 255 is 32. In the bright half it
  // does so with the inverses, which takes 192 to 161. Mid grey therefore changes nothing.
  EXPECT_THAT(lit(filled(c_dkgray, 1)), Shows(32, 161, 0));
  // Full white would give 128 and 255; an alpha of 0.5 goes half of the way, to 96 and 224.
  EXPECT_THAT(lit(filled(c_white, 0.5)), Shows(96, 224, 0));
  EXPECT_THAT(lit(surface_create(960, 540)), Shows(64, 192, 0));
}

TEST_F(Drawn, TheChromaticShaderPullsRedAndBlueApartByItsStrength) {
  // The GUI draws the room's picture itself through the shader, so the plain one must not lie
  // beneath it.
  application_surface_draw_enable(false);
  const auto fringed = [&](double strength) {
    return shot([] { draw_rectangle(718, 268, 721, 271, false); }, whole,
                [&] {
                  shader_set(chromatic);
                  shader_set_uniform_f(shader_get_uniform(chromatic, "aberrationStrength"), strength);
                  draw_surface_ext(application_surface(), 0, 0, 1, 1, 0, c_white, 1);
                  shader_reset();
                });
  };
  EXPECT_EQ(extent(fringed(0), white), (Box{718, 268, 721, 271}));
  const Image image = fringed(10);
  EXPECT_EQ(image.at(720, 270), green);
  EXPECT_EQ(image.at(690, 258), red);
  EXPECT_EQ(image.at(765, 287), blue);
}

TEST_F(Drawn, AWindowOfAnySizeShowsCrispPixelsBetweenBlackBars) {
  record([] {
    draw_clear_alpha(c_white, 1);
    draw_rectangle_colour(1, 1, 100, 100, c_red, c_red, c_red, c_red, false);
  });
  // The renderer uses the current GL context, so the context is made first and outlives it.
  const GlContext context("", GlContext::Display::offscreen);
  Renderer renderer(pictures);
  const auto shown = [&](int width, int height) {
    const GlTarget backBuffer(width, height);
    renderer.show(graphics.frame(), backBuffer.framebuffer(), width, height);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      // OpenGL counts rows from the bottom, so they are read in reverse.
      glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
    }
    return image;
  };
  // At 1000 by 540 the scale is 1 with bars of 20 at the sides; at 1920 by 1200 it is 2 with bars
  // of 60 above and below.
  EXPECT_EQ(extent(shown(1000, 540), red), (Box{21, 1, 120, 100}));
  EXPECT_EQ(extent(shown(1920, 1200), red), (Box{2, 62, 201, 261}));
  const Image between = shown(2400, 1350);
  EXPECT_EQ(between.at(1, 50), white);
  // At scale 2.5 the border between the first two pixels falls at 2.5, so this pixel is half white
  // and half red.
  EXPECT_THAT(between.at(2, 50), Shows(255, 128, 128));
  EXPECT_EQ(between.at(3, 50), red);
}

TEST_F(Drawn, TheWindowAimsTrueWhenResizedAndClosesOnASignal) {
  // The override keeps an environment variable from choosing another driver while the window is
  // made.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const QuitSignals quitSignals;
  const GlContext context("", GlContext::Display::real);
  Window window(context, pictures);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  Input input;
  window.present(graphics);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 680, 270);
  SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 150, .y = 200}};
  SDL_PushEvent(&motion);
  EXPECT_TRUE(window.poll(input));
  // The 540 rows shown in 270 give a scale of 0.5, which leaves bars of (680 - 480) / 2 = 100. So
  // x is (150 - 100) / 0.5 = 100 and y is 200 / 0.5 = 400.
  EXPECT_EQ(input.pointer().x, 100);
  EXPECT_EQ(input.pointer().y, 400);
  // SIGTERM would end the process if quitSignals were not there to catch it; here it makes the
  // next poll return false.
  std::raise(SIGTERM);
  EXPECT_FALSE(window.poll(input));
}

}  // namespace
}  // namespace ixla::engine
