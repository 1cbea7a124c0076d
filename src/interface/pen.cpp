#include "interface/pen.hpp"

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

void resetPen() {
  draw_set_font(fnt_pp2s);
  draw_set_halign(fa_left);
  draw_set_colour(c_white);
}

}  // namespace ixla
