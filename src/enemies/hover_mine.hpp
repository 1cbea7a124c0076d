#pragma once

#include "enemies/path_chaser.hpp"

namespace ixla {

/// Floats closed until the player comes near, then opens and flies at it.
class obj_enemy_hoverMine : public Object<obj_enemy_hoverMine, FlyingBomb> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_hoverMine", .sprite = spr_enemy_hoverMine_open, .depth = 45};

  obj_enemy_hoverMine() : Object(Hunt{.range = 200, .vxMax = 2.5, .aimHeight = 4}) { myHP = 3; }

  void draw() override;
  void onDestroy() override;
};

}  // namespace ixla
