#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// The heading of the editor's menu screen.
struct obj_ui_editorTopNav : Object<obj_ui_editorTopNav> {
  static constexpr ObjectInfo info{.name = "obj_ui_editorTopNav"};

  void draw() override;
};

}  // namespace ixla
