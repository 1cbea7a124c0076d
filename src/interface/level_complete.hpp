/*
 * Declares the three-choice panel that closes a won stage and remembers which stage NEXT leads to.
 */
#pragma once

#include "interface/results_panel.hpp"

namespace ixla {

/// Creating this is what completes a stage.
class obj_ui_LvLComplete : public Object<obj_ui_LvLComplete, StageEndPanel> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_LvLComplete", .sprite = img_ui_selector_small, .depth = -200};

  // The labels' order must match the Row values that the submit code compares with.
  obj_ui_LvLComplete() : Object(MenuList{.labels = {"NEXT", "REPLAY", "MENU"}}) {}

 private:
  void open() override;
  void submit() override;
  void grantAchievements() const;

  int nxtLvL = 0;
};

}  // namespace ixla
