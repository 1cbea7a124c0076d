#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// A scrap that flies until a solid stops it, and lies there for a few seconds.
class obj_par_colParticle : public Object<obj_par_colParticle> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_colParticle", .sprite = spr_editor_particleLoder, .visible = false};

  void create() override;
  void alarm0() override { instance_destroy(); }
  void beginStep() override;
  void step() override;

 protected:
  struct Throw {
    double slowest = 6;
    double fastest = 12;
    double firstDirection = 0;
    double lastDirection = 360;
    float gravity = 0.45F;
  };

  void launch(int frame, const Throw& thrown);

  bool sticky = true;  ///< Whether it stays on the first solid it meets, or bounces.

 private:
  bool hitSolid = false;
};

struct obj_fx_bloodDrop : Object<obj_fx_bloodDrop, obj_par_colParticle> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodDrop", .sprite = spr_fx_bloodDrop_Fly, .depth = 41};
};

struct obj_fx_bloodDropG : Object<obj_fx_bloodDropG, obj_par_colParticle> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodDropG", .sprite = spr_fx_bloodDropG_fly, .depth = 41};
};

struct obj_fx_bloodDropB : Object<obj_fx_bloodDropB, obj_par_colParticle> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodDropB", .sprite = spr_fx_bloodDropB_Fly, .depth = 41};
};

/// A spent casing.
struct obj_fx_nailerHull : Object<obj_fx_nailerHull, obj_par_colParticle> {
  static constexpr ObjectInfo info{.name = "obj_fx_nailerHull", .sprite = spr_fx_nailerHull, .depth = 41};

  void create() override;
};

}  // namespace ixla
