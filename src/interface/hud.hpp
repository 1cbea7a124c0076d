#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Keeps the stage clock. It shows nothing.
class obj_GlobalHUD : public Object<obj_GlobalHUD> {
 public:
  static constexpr ObjectInfo info{.name = "obj_GlobalHUD", .persistent = true};

  void create() override;
  void step() override;
};

/// The stage clock in whole seconds.
int stageSeconds();

}  // namespace ixla
