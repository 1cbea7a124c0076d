#pragma once

#include "player/gunner.hpp"

namespace ixla {

/// The player in a walking mech. It cannot roll, climb, kick or fire, and keeps its momentum through a jump.
class obj_ixla_mech : public Object<obj_ixla_mech, Gunner> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_ixla_mech", .sprite = spr_ixla_mech_full_idleR, .mask = spr_ixla_mech_Mask, .depth = 42};

  obj_ixla_mech() : Object(Gait{.airFric = 0.02}) {}

  void create() override;
  void alarm3() override;
  void step() override;
  void endStep() override;
  void draw() override;
  void onFatalHit() override;

 private:
  void land() override;
  void playFootstep() const override;
};

}  // namespace ixla
