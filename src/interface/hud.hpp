#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Keeps the stage clock. It shows nothing.
struct obj_GlobalHUD : Object<obj_GlobalHUD> {
  static constexpr ObjectInfo info{.name = "obj_GlobalHUD", .persistent = true};

  void create() override;
  void step() override;
};

/// The stage clock in whole seconds.
int stageSeconds();

}  // namespace ixla
