/*
 * Shows the story as text beside a three-item menu. The menu instance creates the text instance
 * and destroys it with itself, but the two read input separately: the text turns its own pages,
 * while the menu moves its selection and leaves for the main menu on BACK.
 */
#include "core/global.hpp"
#include "interface/menu_input.hpp"
#include "interface/menu_list.hpp"
#include "interface/pen.hpp"
#include "menus/narrator.hpp"

namespace ixla {
namespace {

// Must keep the order of the labels in `menu`, as the selection is compared with these values.
enum Item { NEXT, SKIP, BACK };

constexpr std::string_view pages[]{
    "Vudevuzi#A beautiful place. Home to a great diversity of lifeforms and complex ecco systems.",
    "However seeds of discord had grown to interfere with its natural balance.",
    "Eons of war, corruption and experimentation had finaly taken their toll and left irreversible devistation behind.",
};

constexpr Point imgPos{220, 45};
constexpr Point barPos{32, 167};
// The text keeps clear of the menu to its left.
constexpr Point textPos{176, 150};
constexpr int textWidth = 296;
constexpr Point nxtBtnPos{400, 200};

/// The story without its pictures. A page can be turned at any time.
class obj_ui_storyText : public Object<obj_ui_storyText, Narrator> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_storyText", .depth = -100};

  obj_ui_storyText() : Object(pages) {}

  void step() override {
    nextIcon.fadeIn();
    // The check for the end comes first, so no page is turned once the story is over.
    if (!story.hasEnded() && pageTurnPressed()) turnPage();
  }
  // Uses the instance's own place, which is the `textPos` it was created at.
  void draw() override { drawPage({x, y}, textWidth, nxtBtnPos); }
};

/// A small menu beside the story's text. Only BACK does anything.
class obj_ui_storyOptions : public Object<obj_ui_storyOptions> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_storyOptions", .sprite = img_ui_selector};

  void create() override { txtBox = instance_create<obj_ui_storyText>(textPos.x, textPos.y); }

  void onDestroy() override { txtBox.destroy(); }

  void step() override {
    const MenuKeys keys = readFixedMenuKeys();
    // Runs in every step; `keys.vertical` is 0 when no move is asked for.
    menu.spos = cycled(menu.spos, keys.vertical, menu.count());
    if (keys.submit) scr_ui_menu_story_submit();
  }

  void draw() override {
    draw_set_font(fnt_pp2s);
    menu.drawLabels(txtCol_slvr1, txtCol_slvr2);
    // The bar starts at y = 167 and moves down one pitch per item, so BACK, item 2, puts it two
    // pitches lower.
    draw_sprite(sprite_index, 0, barPos.x, barPos.y + menu.spos * menu.pitch);
    draw_sprite(spr_ui_menuimg_01, 0, imgPos.x, imgPos.y);
    resetPen();
  }

 private:
  void scr_ui_menu_story_submit() {
    // NEXT and SKIP can be selected, but submitting them ends here.
    if (menu.spos != BACK) return;
    instance_destroy();
    room_goto(men_Main);
  }

  MenuList menu{.labels = {"NEXT", "SKIP", "BACK"}, .position = {93, 165}};
  Handle<obj_ui_storyText> txtBox;
};

const ObjectTypes<obj_ui_storyText, obj_ui_storyOptions> types;

}  // namespace
}  // namespace ixla
