#pragma once

#include "effects/lights.hpp"

namespace ixla {

/// The pulsing light around a mine. The mine moves it and ends it.
class obj_enemy_hoverMineGlow : public Object<obj_enemy_hoverMineGlow, obj_lightGlow_parent> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_hoverMineGlow", .sprite = spr_jl_enemy_hoverMineGlow, .depth = -10};

  void create() override;
};

}  // namespace ixla
