#include "interface/menu_list.hpp"

#include "interface/menu_input.hpp"

namespace ixla {
namespace {

// A row as the pointer finds it, from the middle of its label's top edge. The edges themselves hit nothing.
constexpr double rowReach = 60;
constexpr double rowAbove = 2;
constexpr double rowBelow = 11;

constexpr double labelShift = 3;
constexpr double barDrop = 3;

}  // namespace

bool MenuList::move(int way) {
  if (way == 0 || count() < 2) return false;
  spos = cycled(spos, way, count());
  playMenuSound(way < 0 ? snd_ui_button_up : snd_ui_button_down);
  return true;
}

bool MenuList::selectAt(Point point) {
  if (abs(point.x - position.x) >= rowReach * scale) return false;
  for (int row = count() - 1; row >= 0; --row) {
    if (point.y > rowTop(row) - rowAbove * scale && point.y < rowTop(row) + rowBelow * scale) {
      spos = row;
      return true;
    }
  }
  return false;
}

void MenuList::drawLabels(Colour top, Colour bottom) const {
  draw_set_halign(fa_center);
  for (int row = 0; row < count(); ++row) {
    draw_text_colour(position.x + labelShift, rowTop(row), labels[row], top, bottom, 1);
  }
}

void MenuList::drawBar(Sprite bar, double frame) const {
  draw_sprite(bar, frame, position.x, rowTop(spos) + barDrop * scale);
}

}  // namespace ixla
