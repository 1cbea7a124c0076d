#pragma once

#include "world/solids.hpp"

namespace ixla {

/// A solid that falls. The mech and the runner of the opening can shove it.
class obj_sol_PushBlock : public Object<obj_sol_PushBlock, obj_par_Solid> {
 public:
  static constexpr ObjectInfo info{.name = "obj_sol_PushBlock", .sprite = spr_sol_PushBlock, .depth = 1, .solid = true};

  double vx = 0;
  double vy = 0;
  Handle<obj_par_Solid> platformTarget;

  void create() override;
  void beginStep() override;
  void step() override;
  void endStep() override;

 private:
  void raiseDust() const;

  bool onGround = false;
};

}  // namespace ixla
