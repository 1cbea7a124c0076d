#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Puts the game's cursor in place of the system's. The cursor outlasts it, into every later room.
struct obj_ui_mouseIcon : Object<obj_ui_mouseIcon> {
  static constexpr ObjectInfo info{.name = "obj_ui_mouseIcon", .sprite = spr_ui_mouse, .visible = false};

  void create() override;
};

}  // namespace ixla
