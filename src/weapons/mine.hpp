#pragma once

#include "weapons/bouncing_shot.hpp"

namespace ixla {

/// The proximity launcher's mine. It goes off when it touches a shootable entity, or when its fuse runs out.
class obj_fx_bulletProx2 : public Object<obj_fx_bulletProx2, BouncingShot> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletProx2", .sprite = spr_fx_Prox, .depth = 43};

  obj_fx_bulletProx2();

  void step() override;
  void endStep() override { rollAndBounce(*this); }
};

}  // namespace ixla
