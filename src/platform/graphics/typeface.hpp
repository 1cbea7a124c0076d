#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/pictures.hpp"

namespace ixla::engine {

/// The frames of a sheet as the glyphs of a font.
class Typeface {
 public:
  struct Glyph {
    const Patch* patch = nullptr;  ///< None for a space or a byte that the font lacks.
    int left = 0;                  ///< The frame's column that stands at the pen.
    int advance = 0;
  };

  /// A typeface without glyphs.
  Typeface() = default;
  Typeface(const Sheet& sheet, unsigned char first, bool proportional, int separation);

  const Glyph& glyph(char character) const { return glyphs_[static_cast<unsigned char>(character)]; }
  int line_height() const { return lineHeight_; }
  int width(std::string_view line) const;
  /// Breaks the text where it says so and, unless `limit` is negative, between words to keep within that width.
  std::vector<std::string> lines(std::string_view text, int limit = -1) const;

 private:
  std::array<Glyph, 256> glyphs_{};
  int lineHeight_ = 0;
};

}  // namespace ixla::engine
