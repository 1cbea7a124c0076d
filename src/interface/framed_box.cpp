/*
 * Draws a framed box centred on the view and sized to its text, with three strings stacked around
 * that centre.
 */
#include "interface/framed_box.hpp"

#include "core/camera.hpp"

namespace ixla {
namespace {

constexpr Point margin{20, 30};
constexpr double titleRise = 15;
constexpr double finishDrop = 5;

}  // namespace

void scr_ui_textbox(std::string_view title, std::string_view text, bool contkey, Colour col1, Colour col2, double alpha,
                    std::string_view finish) {
  if (!contkey) return;
  const Point centre = viewCentre();

  // Text is measured in the current font, so it is set before the widths are taken.
  draw_set_font(fn_message_main);
  const std::string_view widest = string_width(text) > string_width(finish) ? text : finish;
  // Half the size of the wider string plus the margin: 200 by 40 gives a reach of 120 by 50, hence
  // a box of 240 by 100.
  const Point reach{string_width(widest) / 2.0 + margin.x, string_height(widest) / 2.0 + margin.y};
  const auto drawBox = [&](Colour colour, double opacity, bool outline) {
    draw_set_colour(colour);
    draw_set_alpha(opacity);
    draw_rectangle(centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y, outline);
  };
  drawBox(col1, alpha, false);
  // The frame comes second and leaves full opacity and col2 behind for the lettering below.
  drawBox(col2, 1, true);

  draw_set_halign(fa_center);
  draw_set_font(fn_message_title);
  draw_text(centre.x, centre.y - string_height(text) / 2.0 - titleRise, title);

  draw_set_halign(fa_left);
  draw_set_font(fn_message_main);
  draw_text(centre.x - string_width(text) / 2.0, centre.y - string_height(text) / 2.0, text);

  draw_set_halign(fa_center);
  draw_set_font(fn_message_end);
  draw_text(centre.x, centre.y + string_height(text) / 2.0 + finishDrop, finish);
}

}  // namespace ixla
