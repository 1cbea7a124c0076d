#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// What is left of a drone dispenser or a turret.
struct obj_enemy_Disp_Broke : Object<obj_enemy_Disp_Broke> {
  static constexpr ObjectInfo info{.name = "obj_enemy_Disp_Broke", .sprite = spr_enemy_Disp_broke, .depth = 59};

  void create() override { image_speed = 0; }
};

}  // namespace ixla
