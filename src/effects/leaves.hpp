#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Torn off a weed: it is tossed up, and fades as it falls through whatever is below.
class Leaf : public Instance {
 public:
  void create() override;
  void step() override;
};

struct obj_fx_Weed_FG_part : Object<obj_fx_Weed_FG_part, Leaf> {
  static constexpr ObjectInfo info{.name = "obj_fx_Weed_FG_part", .sprite = spr_fx_weedFG, .depth = -2};
};

struct obj_fx_Weed_BG_part : Object<obj_fx_Weed_BG_part, Leaf> {
  static constexpr ObjectInfo info{.name = "obj_fx_Weed_BG_part", .sprite = spr_fx_weedBG, .depth = -2};
};

}  // namespace ixla
