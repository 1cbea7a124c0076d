#pragma once

#include "interface/results_panel.hpp"

namespace ixla {

/// Taunts the dead player, and offers another try at the room.
class obj_ui_death : public Object<obj_ui_death, ResultsPanel> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_death", .sprite = img_ui_selector_small, .depth = -200};

  obj_ui_death()
      : Object(MenuList{.labels = {"RETRY", "QUIT"}}, 0.5,
               Look{.panelAlpha = 0.85, .top = txtCol_red1, .bottom = txtCol_red2}) {}

  /// A runner is respawned; a jet comes back with its room.
  enum class LevelType { onFoot, jet };
  LevelType lvlType = LevelType::onFoot;

 private:
  void open() override;
  void submit() override;
};

}  // namespace ixla
