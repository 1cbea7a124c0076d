/*
 * Swaps the mouse cursor for the game's sprite when the object is created.
 */
#include "menus/cursor.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_ui_mouseIcon> types;

}  // namespace

void obj_ui_mouseIcon::create() { set_cursor_sprite(spr_ui_mouse); }

}  // namespace ixla
