#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/catalogue.hpp"
#include "platform/graphics/atlas.hpp"
#include "platform/runtime/grid.hpp"

namespace ixla::engine {

/// A picture's file: a grid of equal frames. A sprite's lie side by side, or else stacked like those of a film.
struct Sheet {
  PngFile file;
  int columns = 1;
  int rows = 1;
  bool trimmed = true;  ///< Whether the atlas may drop the transparent margins of its frames.
  std::vector<Patch> frames;
  Grid<char> opaqueTiles;  ///< Known only for the backgrounds in the atlas, as tile sets are.

  int width() const { return file.width() / columns; }
  int height() const { return file.height() / rows; }
  /// Where a frame lies in the file.
  Box cell(int frame) const;
};

struct ShaderText {
  std::filesystem::path file;
  std::string code;
};

/// A game's sprites, backgrounds, fonts and shaders, loaded and checked; it never changes and needs no GPU.
/// Small pictures are trimmed and packed into the atlas. Large ones stay compressed until a renderer needs them.
class Pictures {
 public:
  /// Throws an AssetError for whatever is missing or damaged.
  explicit Pictures(const Catalogue& catalogue);

  int sprite_count() const { return static_cast<int>(shapes_.size()); }
  int font_count() const { return static_cast<int>(sheets_.size()) - firstFont_; }

  const SpriteShape& shape(Sprite sprite) const { return sprite ? shapes_[sprite.index] : noShape_; }
  int width(Background background) const { return background ? sheet(sheet_of(background)).width() : 0; }
  int height(Background background) const { return background ? sheet(sheet_of(background)).height() : 0; }
  /// Whether the tile with this corner is known to let nothing show through.
  bool is_opaque_tile(Background set, int left, int top) const;

  static int sheet_of(Sprite sprite) { return sprite.index; }
  int sheet_of(Background background) const { return sprite_count() + background.index; }
  int sheet_of(Font font) const { return firstFont_ + font.index; }
  const Sheet& sheet(int index) const { return sheets_[index]; }

  const Atlas& atlas() const { return atlas_; }
  /// Plain white in the atlas, for shapes.
  const Patch& white() const { return white_; }
  std::span<const ShaderText> shaders() const { return shaders_; }

 private:
  void load_sprites(const Catalogue& catalogue);
  void load_fonts(const Catalogue& catalogue);
  void fill_atlas();

  SpriteShape noShape_;
  std::vector<SpriteShape> shapes_;
  std::vector<Sheet> sheets_;  ///< Sprites, then backgrounds, then fonts.
  int firstFont_ = 0;
  Patch white_;
  Atlas atlas_;
  std::vector<ShaderText> shaders_;
};

}  // namespace ixla::engine
