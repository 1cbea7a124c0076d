#pragma once

namespace ixla {

class Instance;

/// The actions of a menu of "RESUME", "-----" and "MAIN MENU", for the screen that shows it.
void scr_ui_menu_ig_LvLComplete(Instance& screen, int spos);

}  // namespace ixla
