#pragma once

#include "effects/lights.hpp"

namespace ixla {

/// The pulsing light around a mine. The mine moves it and ends it.
struct obj_enemy_hoverMineGlow : Object<obj_enemy_hoverMineGlow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{
      .name = "obj_enemy_hoverMineGlow", .sprite = spr_jl_enemy_hoverMineGlow, .depth = -10};

  void create() override { shine(0.05F, 0.65F); }
};

}  // namespace ixla
