#pragma once

#include "interface/results_panel.hpp"

namespace ixla {

/// Closes the last stage and the whole run, after the story's end.
class obj_ui_FinalStats : public Object<obj_ui_FinalStats, StageEndPanel> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_FinalStats", .sprite = img_ui_selector_small, .depth = -200};

  obj_ui_FinalStats() : Object(MenuList{.labels = {"MENU"}}) {}

 private:
  void open() override;
  void submit() override;
};

}  // namespace ixla
