#pragma once

#include "effects/carried_glow.hpp"

namespace ixla {

/// The plasma gun's bolt: fast, straight and a little off the aim.
class obj_fx_bullet_plasma : public Object<obj_fx_bullet_plasma> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bullet_plasma", .sprite = spr_fx_bullet_plasma, .depth = 43};

  void create() override;
  void alarm0() override { instance_destroy(); }
  void alarm1() override;
  void collisions() override;
  void endStep() override { glow.moveTo(*this); }
  void onDestroy() override;

 private:
  CarriedGlow glow;
};

}  // namespace ixla
