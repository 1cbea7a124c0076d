#include "core/debug.hpp"
#include "level/fixture.hpp"

namespace ixla {
namespace {

/// The training dummy: it wobbles at every hit, and outlasts them all.
struct obj_actor_dummy : Object<obj_actor_dummy, Fixture> {
  static constexpr ObjectInfo info{
      .name = "obj_actor_dummy", .sprite = spr_actor_dummy, .mask = spr_actor_dummy_m, .depth = 52};

  void draw() override {
    if (gotHit) image_speed = 0.2F;
    sprite_index = gotHit ? spr_actor_dummy_wobble : spr_actor_dummy;
    draw_self();
    drawDebugBox(bbox());
  }
  void animationEnd() override {
    if (sprite_index == spr_actor_dummy_wobble) gotHit = false;
  }
};

const ObjectTypes<obj_actor_dummy> types;

}  // namespace
}  // namespace ixla
