#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Whatever stops things that move: blocks, slopes, doors and the push block.
struct obj_par_Solid : Object<obj_par_Solid> {
  static constexpr ObjectInfo info{.name = "obj_par_Solid", .sprite = spr_core, .solid = true};
};

/// One cell of ground. Only these count as walls to slide on and jump off.
struct obj_sol_Block : Object<obj_sol_Block, obj_par_Solid> {
  static constexpr ObjectInfo info{
      .name = "obj_sol_Block", .sprite = spr_sol_Block, .depth = 49, .visible = false, .solid = true, .fixed = true};
};

/// What the player can drop through.
struct obj_par_JumpThru : Object<obj_par_JumpThru> {
  static constexpr ObjectInfo info{.name = "obj_par_JumpThru", .sprite = spr_sol_JumpThru, .fixed = true};
};

}  // namespace ixla
