/*
 * Sets colours, opacity and font for the interface's drawing, so that screens share one set of
 * shades and one state to return to.
 */
#include "interface/pen.hpp"

#include "core/global.hpp"
#include "core/global_display.hpp"

namespace ixla {

void drawShade(double left, double top, double right, double bottom, double alpha) {
  draw_set_colour(c_black);
  draw_set_alpha(alpha);
  draw_rectangle(left, top, right, bottom, false);
  draw_set_alpha(1);
  draw_set_colour(c_white);
}

void dimScreen(double alpha) { drawShade(0, 0, guiWidth, guiHeight, alpha); }

void drawRed(double x, double y, std::string_view text) { draw_text_colour(x, y, text, txtCol_red1, txtCol_red2, 1); }

void drawSilver(double x, double y, std::string_view text) {
  draw_text_colour(x, y, text, txtCol_slvr1, txtCol_slvr2, 1);
}

// Opacity is not reset here: drawShade puts it back itself.
void resetPen() {
  draw_set_font(fnt_pp2s);
  draw_set_halign(fa_left);
  draw_set_colour(c_white);
}

}  // namespace ixla
