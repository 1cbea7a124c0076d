/*
 * Builds the bursts shown at a death. The player's disk spawns a fading light and a dozen
 * lightning strokes as it is created, and each stroke then hops on by its own alarms. The enemies'
 * flashes spawn nothing and differ from a plain sprite only in their scale, angle and tint.
 */
#include "effects/death_bursts.hpp"

#include "effects/lightning.hpp"
#include "effects/lights.hpp"

namespace ixla {
namespace {

constexpr int strokes = 12;

class obj_fx_deathLight : public Object<obj_fx_deathLight, Fading<obj_lightGlow_parent>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_deathLight", .sprite = spr_fx_deathLight, .depth = -10};

  obj_fx_deathLight() : Object(0.1) {}

  void create() override { image_speed = 0.1F; }
  // Should the animation finish before the light has faded, it stops here instead of looping.
  void animationEnd() override { image_speed = 0; }
};

class obj_deathBlitz : public Object<obj_deathBlitz, Lightning> {
 public:
  static constexpr ObjectInfo info{.name = "obj_deathBlitz", .sprite = spr_fx_blitzSpark, .depth = 43};

  obj_deathBlitz()
      : Object(Kind{.range = 32,
                    .jitter = 32,
                    .hopCount = 6,
                    .hop_time = 0.03,
                    .lightCol1 = make_colour_rgb(255, 192, 192),
                    .lightCol2 = make_colour_rgb(205, 142, 142)}) {}

  void create() override {
    // Each stroke draws its own direction, which spreads them into a star.
    dir = random(360);
    Parent::create();
  }

 private:
  // This hop never calls beginHop(), so the trail stays empty and draw() shows the head alone. Six
  // hops of 32 carry it about 192 pixels, give or take the jitter.
  void hop() override { scr_fx_blitzHopFX(*this); }
};

void flare(Instance& disk) {
  setScale(disk, 2);
  turnAtRandom(disk);
}

const ObjectTypes<obj_deathSparkDisk, obj_deathSparkDisk_enS, obj_deathSparkDisk_enM, obj_deathSparkDisk_enL,
                  obj_fx_deathLight, obj_deathBlitz>
    types;

}  // namespace

void obj_deathSparkDisk::create() {
  flare(*this);
  instance_create<obj_fx_deathLight>(x, y);
  for (int stroke = 0; stroke < strokes; ++stroke) instance_create<obj_deathBlitz>(x, y);
  blip();
}

void DeathFlash::create() { flare(*this); }

void DeathFlash::draw() {
  // The tint is read at every draw, so it can still be set after the flash has been created.
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, colorD, image_alpha);
}

}  // namespace ixla
