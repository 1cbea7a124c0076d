/*
 * Draws the editor's menu screen and runs a small trial menu. Pen settings such as font and
 * alignment are shared by all drawing, so both draw methods depend on the order of their calls and
 * end by resetting the pen. The trial menu reads its keys each step, moves its mark, and hands the
 * chosen row's number to the main menu's submit routine.
 */
#include "world/editor_menus.hpp"

#include "interface/menu_input.hpp"
#include "interface/menu_list.hpp"
#include "interface/pen.hpp"
#include "menus/main_menu.hpp"
#include "menus/message_boxes.hpp"

namespace ixla {
namespace {

// Leaves the pen centred and in `fnt_pp2s`, which the menu rows drawn after it rely on.
void drawTitle(Point titlePos, std::string_view titleSt) {
  draw_set_halign(fa_center);
  draw_set_font(fn_message_title);
  drawRed(titlePos.x, titlePos.y, titleSt);
  draw_set_font(fnt_pp2s);
}

/// The panel under the heading.
struct obj_ui_editor_newArenaMenu : Object<obj_ui_editor_newArenaMenu> {
  static constexpr ObjectInfo info{.name = "obj_ui_editor_newArenaMenu", .sprite = spr_ui_editor_newArenaMenBG};
};

/// A silent trial menu on fixed keys. Its rows do what the main menu's rows do, whatever their labels say.
class obj_ui_newMap : public Object<obj_ui_newMap> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_newMap", .sprite = img_ui_selector};

  void create() override { txtBox = instance_create<obj_ui_textboxMSG>(200, 150); }

  // The text box is an instance of its own and would otherwise outlast the menu.
  void onDestroy() override { txtBox.destroy(); }

  void step() override {
    const MenuKeys keys = readFixedMenuKeys();
    // The mark moves before the submit test, so pressing both in one step submits the new row.
    menu.spos = cycled(menu.spos, keys.vertical, menu.count());
    if (keys.submit) scr_ui_menu_main_submit(*this, menu.spos, firstStage);
  }

  void draw() override {
    drawTitle(titlePos, titleSt);
    for (int row = 0; row < menu.count(); ++row) {
      drawSilver(menu.position.x + labelIndent, menu.rowTop(row), menu.labels[row]);
    }
    menu.drawBar(sprite_index, 0);
    draw_sprite(spr_ui_menuimg_01, 0, imgPos.x, imgPos.y);
    resetPen();
  }

 private:
  static constexpr Point imgPos{220, 45};
  static constexpr Point titlePos{320, 16};
  static constexpr std::string_view titleSt = "!PRO TEST!";
  static constexpr double labelIndent = 64;
  static constexpr int firstStage = 0;

  // Rows are submitted by number, so reordering these labels does not reorder what they do.
  MenuList menu{.labels = {"TEST", "STORY", "OPTIONS", "QUIT"}, .position = {32, 165}};
  Handle<obj_ui_textboxMSG> txtBox;
};

const ObjectTypes<obj_ui_editorTopNav, obj_ui_editor_newArenaMenu, obj_ui_newMap> types;

}  // namespace

void obj_ui_editorTopNav::draw() {
  constexpr Point miniTitlePos{192, 12};
  constexpr std::string_view miniTitleSt = "Editor Menu:";
  constexpr Point titlePos{240, 22};
  constexpr std::string_view titleSt = "NEW ARENA";
  draw_set_halign(fa_left);
  draw_set_font(fnt_cb);
  // Comes before `drawTitle`, which changes the font and centres the text.
  drawSilver(miniTitlePos.x, miniTitlePos.y, miniTitleSt);
  drawTitle(titlePos, titleSt);
  resetPen();
}

}  // namespace ixla
