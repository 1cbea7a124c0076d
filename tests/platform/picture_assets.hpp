#pragma once

#include <fstream>

#include "platform/catalogue.hpp"
#include "platform/graphics/image.hpp"
#include "platform/storage/storage.hpp"

namespace ixla::engine {

inline constexpr Pixel black{0, 0, 0, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};

/// A folder of small assets for the tests of graphics, with the game's shaders.
class PictureAssets {
 public:
  static constexpr Sprite flag{0};       ///< 4x4, origin (2, 2): red and green in the second row, then all blue.
  static constexpr Sprite letters{1};    ///< Two 8x5 glyphs, with two and with three columns of ink.
  static constexpr Sprite poster{2};     ///< Too large for the atlas: a red frame, then a green one.
  static constexpr Background tiles{0};  ///< Two 16x16 tiles, red and green.
  static constexpr Shader overlay{0};
  static constexpr Shader chromatic{1};

  PictureAssets() {
    write("sprites/sprites.toml",
          "flag = { size = [4, 4], origin = [2, 2], frames = 2, box = [0, 0, 1, 3], precise = true }\n"
          "letters = { size = [8, 5], frames = 2 }\n"
          "poster = { size = [400, 300], frames = 2 }\n");
    paint("sprites/flag.png", 8, 4, {{{1, 1, 1, 1}, red}, {{2, 1, 2, 1}, green}, {{4, 0, 7, 3}, blue}});
    paint("sprites/letters.png", 16, 5, {{{3, 0, 4, 4}, white}, {{9, 2, 11, 4}, white}});
    paint("sprites/poster.png", 800, 300, {{{0, 0, 399, 299}, red}, {{400, 0, 799, 299}, green}});
    paint("backgrounds/tiles.png", 32, 16, {{{0, 0, 15, 15}, red}, {{16, 0, 31, 15}, green}});
    paint("fonts/plain.png", 64, 36, {{{4, 12, 6, 17}, white}});  // Only "A", three columns wide.
    std::filesystem::copy(find_assets_folder() / "shaders", file("shaders"));
  }

  Catalogue catalogue() const {
    return {folder_.path(), {"flag", "letters", "poster"}, {"tiles"}, {"plain"}, {"shaderOverlay", "shd_chromatic"}};
  }

  std::filesystem::path file(const char* name) const {
    std::filesystem::create_directories((folder_.path() / name).parent_path());
    return folder_.path() / name;
  }

  void write(const char* name, std::string_view bytes) const { std::ofstream(file(name), std::ios::binary) << bytes; }

  void paint(const char* name, int width, int height, std::initializer_list<std::pair<Box, Pixel>> blocks) const {
    Image image(width, height);
    for (const auto& [box, pixel] : blocks) {
      for (int y = box.top; y <= box.bottom; ++y) std::fill_n(&image.at(box.left, y), box.width(), pixel);
    }
    write_png(file(name), image);
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace ixla::engine
