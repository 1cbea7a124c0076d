#pragma once

#include "effects/lightning.hpp"

namespace ixla {

/// The blitz gun's chain of lightning. It hops along the aim, through walls, and onto whatever it can hurt nearby.
class obj_fx_bullet_blitzInit : public Object<obj_fx_bullet_blitzInit, Lightning> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bullet_blitzInit", .sprite = spr_fx_blitzSpark, .depth = 43};

  obj_fx_bullet_blitzInit();

  bool hitTarget = false;
  Handle<Instance> prevTarget;

  void create() override;
  void collisions() override;

 private:
  void hop() override;
};

void scr_fx_bullet_blitzHop(obj_fx_bullet_blitzInit& chain);

}  // namespace ixla
