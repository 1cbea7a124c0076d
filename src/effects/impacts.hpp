/*
 * Declares the marks that shots and lightning leave behind. Most fade a little in every step while
 * growing wider, and take their pace from the rates passed to Fading; the lazer impact instead
 * lasts as long as its animation.
 */
#pragma once

#include "effects/fading.hpp"

namespace ixla {

/// What plasma and lightning leave hanging in the air.
struct obj_fx_plasmaSpark : Object<obj_fx_plasmaSpark, Fading<>> {
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaSpark", .sprite = spr_fx_plasmaSpark};

  // From full alpha it lasts about 40 steps, and gains 40 times 0.005, a fifth of the sprite's
  // width, on the way.
  obj_fx_plasmaSpark() : Object(0.025, slowWidening) {}

  void create() override;
};

/// Lights its surroundings, jolts the view and lingers.
class EnergyImpact : public Fading<> {
 public:
  void create() override;

 protected:
  EnergyImpact() : Fading(0.025, slowWidening) {}
};

struct obj_fx_plasmaImpact : Object<obj_fx_plasmaImpact, EnergyImpact> {
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaImpact", .sprite = spr_fx_plasmaImpact, .depth = -10};
};

struct obj_fx_railImpact : Object<obj_fx_railImpact, EnergyImpact> {
  static constexpr ObjectInfo info{.name = "obj_fx_railImpact", .sprite = spr_fx_railImpact, .depth = -10};
};

/// Where a nail strikes.
struct obj_fx_tinyImpact : Object<obj_fx_tinyImpact, Fading<>> {
  static constexpr ObjectInfo info{.name = "obj_fx_tinyImpact", .sprite = spr_fx_tinyImpact, .depth = -10};

  // Twice the fading rate of the energy impacts, so it is gone in about 20 steps and widens by
  // only a tenth.
  obj_fx_tinyImpact() : Object(0.05, slowWidening) {}

  void create() override;
};

struct obj_fx_lazerImpact : Object<obj_fx_lazerImpact, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_lazerImpact", .sprite = spr_fx_lazerImpact, .depth = -10};

  // The image speed set here also decides the lifetime: at 0.2, each frame lasts five steps.
  void create() override;
};

}  // namespace ixla
