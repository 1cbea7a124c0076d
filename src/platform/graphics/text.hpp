#pragma once

#include <string_view>

#include "platform/graphics/colour.hpp"
#include "platform/resource.hpp"

namespace ixla {

// In a text, # breaks the line and \# is the sign itself. Font and alignment last until they are set again.

enum Alignment { fa_left, fa_center, fa_right };

/// A font whose glyphs are the sprite's frames, from the character `first` on, `separation` pixels apart.
Font font_add_sprite(Sprite sprite, char first, bool proportional, int separation);
void font_delete(Font font);

void draw_set_font(Font font);
void draw_set_halign(Alignment alignment);

void draw_text(double x, double y, std::string_view text);
/// Wraps between words at `width`, with lines `separation` apart; -1 stands for no wrapping and the font's height.
void draw_text_ext(double x, double y, std::string_view text, int separation, int width);
/// Each line shades from `top` to `bottom`.
void draw_text_colour(double x, double y, std::string_view text, Colour top, Colour bottom, double alpha);

int string_width(std::string_view text);
int string_height(std::string_view text);

}  // namespace ixla
