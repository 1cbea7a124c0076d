#include "world/editor_menus.hpp"

#include "core/global.hpp"
#include "interface/pen.hpp"

namespace ixla {
namespace {

void drawTitle(double x, double y, std::string_view titleSt) {
  draw_set_halign(fa_center);
  draw_set_font(fn_message_title);
  draw_text_colour(x, y, titleSt, txtCol_red1, txtCol_red2, 1);
  draw_set_font(fnt_pp2s);
}

/// The panel under the heading.
class obj_ui_editor_newArenaMenu : public Object<obj_ui_editor_newArenaMenu> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_editor_newArenaMenu", .sprite = spr_ui_editor_newArenaMenBG};
};

const ObjectTypes<obj_ui_editorTopNav, obj_ui_editor_newArenaMenu> types;

}  // namespace

void obj_ui_editorTopNav::draw() {
  draw_set_halign(fa_left);
  draw_set_font(fnt_cb);
  draw_text_colour(192, 12, "Editor Menu:", txtCol_slvr1, txtCol_slvr2, 1);
  drawTitle(240, 22, "NEW ARENA");
  resetPen();
}

}  // namespace ixla
