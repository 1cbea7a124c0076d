#pragma once

#include "core/global.hpp"
#include "interface/overlay_menu.hpp"

namespace ixla {

class obj_ent_wpnSpawn;

/// The screen on which the player chooses a weapon. The game goes on behind it; only the player is held.
class obj_ent_wpnSelectionUI : public Object<obj_ent_wpnSelectionUI, OverlayMenu> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ent_wpnSelectionUI", .sprite = spr_ent_wpnSelectUI_BG};

  obj_ent_wpnSelectionUI();

  Handle<obj_ent_wpnSpawn> parDispenser;
  Weapon wpnSel = Weapon::drone;

  void create() override;
  void drawGui() override;

 private:
  void browse(int way) override;
  void submit() override;
};

/// Either answer closes the terminal, frees the player and lets the station rest.
void scr_ui_menu_wpnSel_submit(obj_ent_wpnSelectionUI& terminal);

}  // namespace ixla
