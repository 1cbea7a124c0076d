/*
 * Draws and measures text with the current typeface. Typeface splits the text into lines, and each
 * line is walked glyph by glyph, adding one tinted rectangle to the canvas for each glyph with
 * ink. Font, alignment, colour and alpha come from the pen unless the call brings its own colours
 * and alpha.
 */
#include "platform/graphics/text.hpp"

#include "platform/graphics/graphics.hpp"

namespace ixla {

using namespace engine;

namespace {

struct Shading {
  Colour top;
  Colour bottom;
  double alpha;
};

void draw_line(const Typeface& typeface, double x, double y, std::string_view line, const Shading& shading) {
  const Pen& pen = Graphics::current().pen();
  if (pen.alignment == fa_center) x -= typeface.width(line) / 2;
  if (pen.alignment == fa_right) x -= typeface.width(line);
  // The shade depends on the row within the line, not within the glyph, so tall and short glyphs
  // match. With a line height of 10 and ink in rows 2 to 7, the edges are mixed at 0.2 and 0.8.
  const auto tintAt = [&](double row) {
    const bool even = shading.top == shading.bottom;
    return pen.tint(even ? shading.top : merge_colour(shading.top, shading.bottom, row / typeface.line_height()),
                    shading.alpha);
  };
  for (const char character : line) {
    const auto& [patch, left, advance] = typeface.glyph(character);
    if (patch != nullptr) {
      const Box& ink = patch->ink;
      const Pixel upper = tintAt(ink.top);
      // The ink's last row is inclusive, so its lower edge lies one further down.
      const Pixel lower = tintAt(ink.bottom + 1);
      Graphics::current().canvas().add_rectangle(
          patch->source, {x + (ink.left - left), y + ink.top, x + (ink.right + 1 - left), y + ink.bottom + 1},
          patch->texels, {upper, upper, lower, lower});
    }
    // Glyphs without a picture, such as spaces, still move the pen.
    x += advance;
  }
}

void draw_lines(double x, double y, std::string_view text, int separation, int width, const Shading& shading) {
  const Typeface& typeface = Graphics::current().typeface();
  for (const std::string& line : typeface.lines(text, width)) {
    draw_line(typeface, x, y, line, shading);
    // Only a negative separation means the font's height; 0 would put the lines on top of each
    // other.
    y += separation < 0 ? typeface.line_height() : separation;
  }
}

}  // namespace

// Gives an empty Font for an empty sprite or an index beyond the loaded pictures.
Font font_add_sprite(Sprite sprite, char first, bool proportional, int separation) {
  Graphics& graphics = Graphics::current();
  if (!sprite || sprite.index >= graphics.pictures().sprite_count()) return {};
  return graphics.add_font(
      Typeface(graphics.pictures().sheet(Pictures::sheet_of(sprite)), first, proportional, separation));
}

void font_delete(Font font) { Graphics::current().delete_font(font); }

void draw_set_font(Font font) { Graphics::current().pen().font = font; }
void draw_set_halign(Alignment alignment) { Graphics::current().pen().alignment = alignment; }

void draw_text(double x, double y, std::string_view text) { draw_text_ext(x, y, text, -1, -1); }

void draw_text_ext(double x, double y, std::string_view text, int separation, int width) {
  const Pen& pen = Graphics::current().pen();
  draw_lines(x, y, text, separation, width, {pen.colour, pen.colour, pen.alpha});
}

void draw_text_colour(double x, double y, std::string_view text, Colour top, Colour bottom, double alpha) {
  draw_lines(x, y, text, -1, -1, {top, bottom, alpha});
}

// Explicit breaks count but nothing is wrapped. The separation after the last character is
// included.
int string_width(std::string_view text) {
  const Typeface& typeface = Graphics::current().typeface();
  int widest = 0;
  for (const std::string& line : typeface.lines(text)) widest = std::max(widest, typeface.width(line));
  return widest;
}

// An empty text still has one line, so it is as high as the font.
int string_height(std::string_view text) {
  const Typeface& typeface = Graphics::current().typeface();
  return static_cast<int>(typeface.lines(text).size()) * typeface.line_height();
}

}  // namespace ixla
