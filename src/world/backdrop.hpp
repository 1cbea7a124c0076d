#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Gives each room of a stage the backdrop that `global.bgStyle` names, and scrolls its layers behind the level.
struct obj_lvldat_BGFactory : Object<obj_lvldat_BGFactory> {
  static constexpr ObjectInfo info{
      .name = "obj_lvldat_BGFactory", .sprite = spr_editor_BGFac, .visible = false, .persistent = true};

  void roomStart() override;
  void endStep() override;
};

}  // namespace ixla
