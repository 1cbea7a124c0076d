/*
 * Builds a table of glyphs, indexed by byte, from a sheet's frames, then measures and breaks text
 * with it. The glyphs point into the sheet, so its frames must stay in place while the typeface is
 * used.
 */
#include "platform/graphics/typeface.hpp"

namespace ixla::engine {

Typeface::Typeface(const Sheet& sheet, unsigned char first, bool proportional, int separation)
    : lineHeight_(sheet.height()) {
  const Glyph space{.advance = (proportional ? sheet.width() / 2 : sheet.width()) + separation};
  for (std::size_t frame = 0; frame < sheet.frames.size() && first + frame < glyphs_.size(); ++frame) {
    const Patch& patch = sheet.frames[frame];
    const Box columns = proportional ? patch.ink : sheet.cell(0);
    // A proportional glyph is as wide as its ink, others as the whole cell; a frame without ink
    // acts as a space.
    glyphs_[first + frame] = patch.ink.is_empty() ? space : Glyph{&patch, columns.left, columns.width() + separation};
  }
  glyphs_[' '] = space;
}

int Typeface::width(std::string_view line) const {
  int sum = 0;
  for (const char character : line) sum += glyph(character).advance;
  return sum;
}

std::vector<std::string> Typeface::lines(std::string_view text, int limit) const {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' || text[i] == '\n') {
      lines.emplace_back();
      continue;
    }
    if (text.substr(i).starts_with("\\#")) ++i;
    std::string& line = lines.back();
    line += text[i];
    // The line is measured after each character, and its last word moves down once it is too wide.
    // A word without a space before it stays whole, even beyond the limit.
    if (limit < 0 || text[i] == ' ' || width(line) <= limit) continue;
    const std::size_t gap = line.rfind(' ');
    if (gap == std::string::npos) continue;
    std::string word = line.substr(gap + 1);
    line.resize(gap);
    lines.push_back(std::move(word));
  }
  return lines;
}

}  // namespace ixla::engine
