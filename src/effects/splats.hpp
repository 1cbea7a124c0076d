/*
 * Defines blots that play their animation at half speed, two of which also grow as they play.
 */
#pragma once

#include "effects/fading.hpp"

namespace ixla {

/// The blot where an enemy has died.
class Splat : public PlayOnce {
 public:
  void create() override { image_speed = 0.5F; }
};

/// Blood spreads; what machines spill does not.
class SpreadingSplat : public Splat {
 public:
  // The growth is a fixed amount and not a factor: ten steps take a scale of 1 to 1.5. Nothing
  // here caps it, so a longer animation ends in a larger blot.
  void endStep() override { setScale(*this, image_xscale + 0.05); }
};

struct obj_fx_bloodSplat : Object<obj_fx_bloodSplat, SpreadingSplat> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodSplat", .sprite = spr_fx_bloodSplatMed, .depth = -10};
};

struct obj_fx_bloodSplatG : Object<obj_fx_bloodSplatG, SpreadingSplat> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodSplatG", .sprite = spr_fx_bloodSplatMedG, .depth = -10};
};

struct obj_fx_bloodSplatB : Object<obj_fx_bloodSplatB, Splat> {
  static constexpr ObjectInfo info{.name = "obj_fx_bloodSplatB", .sprite = spr_fx_bloodSplatMedB, .depth = -10};
};

}  // namespace ixla
