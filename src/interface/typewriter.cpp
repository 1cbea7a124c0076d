/*
 * Derives the shown text from a page index and a letter count. An index outside the pages reads as
 * empty text, which both stops the typing and marks the end.
 */
#include "interface/typewriter.hpp"

namespace ixla {

bool Typewriter::type() {
  if (typed_letters >= text().size()) return false;
  ++typed_letters;
  return true;
}

void Typewriter::turnPage() {
  typed_letters = 0;
  // Past the end the index stays put, however often this is called.
  if (!hasEnded()) ++current;
}

void Typewriter::draw(double x, double y, int wrapWidth, int lineSpacing) const {
  draw_text_ext(x, y, typed(), lineSpacing, wrapWidth);
}

std::string_view Typewriter::text() const {
  return current >= 0 && current < std::ssize(pages) ? pages[current] : std::string_view{};
}

void NextIcon::fadeIn() {
  if (is_below(nxtBtnAlpha, 1)) nxtBtnAlpha += 0.025;
}

void NextIcon::draw(double x, double y) const {
  draw_sprite_ext(spr_ui_txtBoxNextIcon, 0, x, y, 1, 1, 0, c_white, nxtBtnAlpha);
}

}  // namespace ixla
