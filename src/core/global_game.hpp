#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Watches the pause key and, where debugging is allowed, the debug keys.
struct obj_GlobalGame : Object<obj_GlobalGame> {
  static constexpr ObjectInfo info{
      .name = "obj_GlobalGame", .sprite = spr_core, .depth = -100, .visible = false, .persistent = true};

  void step() override;
};

}  // namespace ixla
