/*
 * Runs a menu over the game: creation locks play and starts an alarm, the alarm lets step take
 * keys, and a key or a click ends in the derived class's submit.
 */
#include "interface/overlay_menu.hpp"

#include "core/global.hpp"
#include "interface/menu_input.hpp"

namespace ixla {

void OverlayMenu::create() {
  image_speed = 0.12F;
  alarm[0] = room_speed() * wait;
  global.pauseGameState = global.playerLocked = true;
}

void OverlayMenu::mouseLeftPressed() {
  // A press off the rows clears the stored row, so its release does nothing.
  pressedRow.reset();
  if (menu.selectAt(pointerInGui())) pressedRow = menu.spos;
}

void OverlayMenu::mouseLeftReleased() {
  if (!pressedRow) return;
  // The row that was pressed counts, even if keys have moved the selection since.
  menu.spos = *pressedRow;
  pressedRow.reset();
  submit();
}

void OverlayMenu::step() {
  if (!canSelect) return;
  const MenuKeys keys = readMenuKeys();
  // Moving comes before submitting, so both in one step act on the new row.
  menu.move(keys.vertical);
  if (keys.horizontal != 0) browse(keys.horizontal);
  if (keys.submit) {
    submit();
    playMenuSound(snd_ui_button_tabRet);
  }
}

void OverlayMenu::drawMenu() const {
  draw_set_font(global.fnt6px);
  menu.drawLabels(txtCol_slvr1, txtCol_slvr2);
  if (canSelect) menu.drawBar(sprite_index, image_index);
}

void OverlayMenu::drawTitle(std::string_view title, Colour top, Colour bottom) {
  constexpr Point titlePos{240, 24};
  draw_set_font(global.fntTitle);
  draw_set_halign(fa_center);
  draw_text_colour(titlePos.x, titlePos.y, title, top, bottom, 1);
}

}  // namespace ixla
