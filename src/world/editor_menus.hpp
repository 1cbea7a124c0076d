#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// The heading of the editor's menu screen.
class obj_ui_editorTopNav : public Object<obj_ui_editorTopNav> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_editorTopNav"};

  void draw() override;
};

}  // namespace ixla
