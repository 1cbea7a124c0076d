#pragma once

namespace ixla {

class Instance;

/// Acts on item `spos` of the main menu: starts a run at stage `lvlSel`, opens the options or ends the game.
void scr_ui_menu_main_submit(Instance& menu, int spos, int lvlSel);

}  // namespace ixla
