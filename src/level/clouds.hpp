#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Streams two layers of cloud past the jet, whose view stands still.
struct obj_jl_lvl_deco_cloudSpawner : Object<obj_jl_lvl_deco_cloudSpawner> {
  static constexpr ObjectInfo info{.name = "obj_jl_lvl_deco_cloudSpawner", .visible = false};

  void create() override;
  void alarm0() override;
  void alarm1() override;
};

}  // namespace ixla
