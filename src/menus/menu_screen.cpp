/*
 * Holds what the menu rooms share: the list's set-up and drawing, and the stage pictures, which
 * depend on `global.LvLReached`.
 */
#include "menus/menu_screen.hpp"

#include "core/global.hpp"
#include "interface/pen.hpp"

namespace ixla {

void MenuScreen::create() {
  image_speed = 0.25F;
  // A class that overrides `create` must call this one, or its list is not moved to the instance.
  menu.position = {x, y};
}

void MenuScreen::drawMenu(Font font, Colour top, Colour bottom) const {
  draw_set_font(font);
  menu.drawLabels(top, bottom);
  menu.drawBar(sprite_index, image_index);
  resetPen();
}

void drawStagePicture(int stage, double x, double y) {
  draw_sprite(stage <= global.LvLReached ? spr_ui_lvlimg : spr_ui_lvlimgLocked, stage, x, y);
}

void drawStageTree(Point centre) {
  draw_sprite_ext(spr_ui_lvltreeGlobal_bg, 0, centre.x, centre.y, 1, 1, 0, c_white, 0.2);
  draw_sprite_ext(spr_ui_lvltreeGlobal_in, global.LvLReached, centre.x, centre.y, 1, 1, 0, c_white, 0.4);
}

void drawArrows(Point centre, double reach) {
  for (const int side : {-1, 1}) {
    // `side` is also the horizontal scale, so the left arrow is mirrored.
    draw_sprite_ext(spr_ui_selectorBig, 0, centre.x + side * reach, centre.y, side, 1, 0, c_white, 1);
  }
}

}  // namespace ixla
