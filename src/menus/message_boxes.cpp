/*
 * Holds the texts of the menu boxes and draws them letter by letter. A box picks a text from its
 * table with `show`, and its draw event calls `typeOn`, which both draws the text so far and types
 * further.
 */
#include "menus/message_boxes.hpp"

#include "core/global.hpp"
#include "interface/pen.hpp"

namespace ixla {
namespace {

constexpr std::string_view messages[]{
    "Default Controls:",
    "This arena is built to help balance gameplay!#Visit the STEAM HUB for more information!",
    "Heyaaaa!",
    "Whooot",
    "etc...",
    "etc...",
};

// Indexed by stage number, so the order of the rows matters.
constexpr std::string_view stageDescriptions[]{
    "WAKE UP:#Get used to the basic controls, movement and combat!",
    "SABOTAGE:#Sabotage 3 targets and escape through the sewers!",
    "NAVIGATE:#Find a way out of the cave system!",
    "ESCAPE:#Blast your way out of a central control complex!",
    "VUDEVUZI",
    "etc...",
};

// Indexed by `GameMode`, so the rows must follow the order of its values.
constexpr std::string_view modeDescription[]{
    "EASY MODE:#NO WORRIES! Death only sets you back to the last room you entered!",
    "NORMAL MODE:#REGULAR GAMER! Death sets you back to the beginning of a chapter!",
    "HARD MODE:#HARDCORE PLAYER! Death kicks you back to the beginning!",
};

const ObjectTypes<obj_ui_textboxMSG, obj_ui_textboxLvLSel> types;

}  // namespace

void MessageBox::typeOn(Font font, Colour colour, int wrapWidth, int lineSpacing) {
  draw_set_font(font);
  draw_set_colour(colour);
  typewriter.draw(x, y, wrapWidth, lineSpacing);
  // Typing is tied to drawing: a box that is not drawn stands still.
  typewriter.type();
  resetPen();
}

obj_ui_textboxMSG::obj_ui_textboxMSG() : Object(messages) {}

void obj_ui_textboxMSG::draw() { typeOn(fnt_tiny, txtCol_viol1, 450, 10); }

obj_ui_textboxLvLSel::obj_ui_textboxLvLSel() : Object(stageDescriptions) {}

void obj_ui_textboxLvLSel::describe(int stage, int selectedItem, GameMode rating) {
  show(stage);
  txtMode = selectedItem;
  modeSel = rating;
}

std::string_view obj_ui_textboxLvLSel::ratingDescription() const { return modeDescription[modeSel]; }

void obj_ui_textboxLvLSel::draw() {
  // While another item is selected the box stays blank, and its text waits where it was.
  if (txtMode == 0) typeOn(global.fnt6px, txtCol_slvr2, 400, 14);
}

}  // namespace ixla
