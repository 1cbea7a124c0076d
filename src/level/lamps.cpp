/*
 * Makes lamps that can be shot out, each paired with a separate glow object. A lamp's create()
 * calls light() with the glow's type, the number of lit looks and an offset; this places the glow
 * and picks a look at random. A shot then swaps the frame, removes the glow and throws sparks. The
 * glows themselves only pass their own values to shine().
 */
#include "core/debug.hpp"
#include "effects/lights.hpp"
#include "effects/particles.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

/// Shines until it is shot. The frames before the broken one are its lit looks.
class Lamp : public obj_par_shootableDeco {
 public:
  void draw() override {
    // Scale, angle and colour are fixed here, so of the usual drawing settings only the frame, the
    // position and the alpha of the instance have an effect.
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, c_white, image_alpha);
    drawDebugBox(bbox());
  }

 protected:
  template <class Glow>
  void light(int litLooks = 1, Point glowOffset = {8, 8}) {
    // The frame tells whether the lamp is lit, so it must not animate: it would run on into the
    // broken look.
    image_speed = 0;
    glow = instance_create<Glow>(x + glowOffset.x, y + glowOffset.y);
    image_index = irandom_range(0, litLooks - 1);
    // With 3 lit looks, frames 0 to 2 are lit and frame 3 is the broken one. The sprite must
    // therefore keep its broken frame straight after the lit ones.
    broke_imgIx = litLooks;
  }

 private:
  // The lamp is not destroyed: it stays in place with its broken frame.
  void onShot() override {
    image_index = broke_imgIx;
    // The glow is an instance of its own, and would otherwise go on shining over the broken lamp.
    glow.destroy();
    burstParticles(x, y, fx_sparks, 20);
  }

  // Set by light(), so every kind of lamp has to call that from its create().
  Handle<Instance> glow;
  int broke_imgIx = 0;
};

// The only glow here that is declared invisible.
struct obj_light_city1_glow : Object<obj_light_city1_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{
      .name = "obj_light_city1_glow", .sprite = spr_light_city1_glow, .depth = -10, .visible = false};

  void create() override { shine(0.05F, 0.45F); }
};

struct obj_light_sewer_glow : Object<obj_light_sewer_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_light_sewer_glow", .sprite = spr_light_sewer_glow, .depth = -10};

  void create() override { shine(0.05F, 0.65F); }
};

struct obj_light_temple_glow : Object<obj_light_temple_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_light_temple_glow", .sprite = spr_light_temple_glow, .depth = -10};

  void create() override { shine(0.1F, 0.65F); }
};

struct obj_light_factory_glow : Object<obj_light_factory_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_light_factory_glow", .sprite = spr_light_factory_glow, .depth = -10};

  void create() override { shine(0.1F, 0.45F); }
};

struct obj_light_bulb_glow : Object<obj_light_bulb_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_light_bulb_glow", .sprite = spr_light_bulb_glow, .depth = -10};

  void create() override { shine(0.1F, 0.45F); }
};

struct obj_light_plant_glow : Object<obj_light_plant_glow, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_light_plant_glow", .sprite = spr_light_plant_glow, .depth = -10};

  void create() override { shine(0.05F, 0.65F); }
};

struct obj_light_city1 : Object<obj_light_city1, Lamp> {
  static constexpr ObjectInfo info{
      .name = "obj_light_city1", .sprite = spr_light_city1, .mask = spr_hitbox_8x8, .depth = 56};

  // The glow sits at the lamp's own origin, not at the usual 8 pixels right and down.
  void create() override { light<obj_light_city1_glow>(3, {0, 0}); }
};

struct obj_light_sewer : Object<obj_light_sewer, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_sewer", .sprite = spr_light_sewer, .depth = 56};

  // By default there is a single lit look, so frame 0 is lit and frame 1 broken.
  void create() override { light<obj_light_sewer_glow>(); }
};

struct obj_light_temple : Object<obj_light_temple, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_temple", .sprite = spr_light_temple, .depth = 56};

  void create() override { light<obj_light_temple_glow>(); }
};

struct obj_light_factory : Object<obj_light_factory, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_factory", .sprite = spr_light_factory, .depth = 56};

  void create() override { light<obj_light_factory_glow>(); }
};

struct obj_light_bulb : Object<obj_light_bulb, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_bulb", .sprite = spr_light_bulb, .depth = 56};

  void create() override { light<obj_light_bulb_glow>(); }
};

struct obj_light_plant : Object<obj_light_plant, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_plant", .sprite = spr_light_glowPlant, .depth = 56};

  // The glow sits 24 pixels above the origin.
  void create() override { light<obj_light_plant_glow>(3, {0, -24}); }
};

struct obj_light_plantTop : Object<obj_light_plantTop, Lamp> {
  static constexpr ObjectInfo info{.name = "obj_light_plantTop", .sprite = spr_light_plant_top, .depth = 56};

  // Borrows the other plant's glow, but has two lit looks, so its broken frame is 2.
  void create() override { light<obj_light_plant_glow>(2); }
};

const ObjectTypes<obj_light_city1_glow, obj_light_sewer_glow, obj_light_temple_glow, obj_light_factory_glow,
                  obj_light_bulb_glow, obj_light_plant_glow, obj_light_city1, obj_light_sewer, obj_light_temple,
                  obj_light_factory, obj_light_bulb, obj_light_plant, obj_light_plantTop>
    types;

}  // namespace
}  // namespace ixla
