#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

/// A bullet that neither moves nor hurts. It only brushes the decor it lies on.
struct obj_par_Bullet : Object<obj_par_Bullet> {
  static constexpr ObjectInfo info{.name = "obj_par_Bullet", .sprite = spr_dev_par_bullet};

  void beginStep() override {
    if (auto* deco = instance_place<obj_par_shootableDeco>(x, y)) deco->hit = true;
  }
};

struct obj_fx_bullet_nail : Object<obj_fx_bullet_nail, obj_par_Bullet> {
  static constexpr ObjectInfo info{.name = "obj_fx_bullet_nail", .sprite = spr_fx_bullet_nail, .depth = 43};
};

const ObjectTypes<obj_par_Bullet, obj_fx_bullet_nail> types;

}  // namespace
}  // namespace ixla
