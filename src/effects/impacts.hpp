#pragma once

#include "effects/fading.hpp"

namespace ixla {

/// What plasma and lightning leave hanging in the air.
class obj_fx_plasmaSpark : public Object<obj_fx_plasmaSpark, Fading<>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaSpark", .sprite = spr_fx_plasmaSpark};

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

class obj_fx_plasmaImpact : public Object<obj_fx_plasmaImpact, EnergyImpact> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaImpact", .sprite = spr_fx_plasmaImpact, .depth = -10};
};

class obj_fx_railImpact : public Object<obj_fx_railImpact, EnergyImpact> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_railImpact", .sprite = spr_fx_railImpact, .depth = -10};
};

/// Where a nail strikes.
class obj_fx_tinyImpact : public Object<obj_fx_tinyImpact, Fading<>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_tinyImpact", .sprite = spr_fx_tinyImpact, .depth = -10};

  obj_fx_tinyImpact() : Object(0.05, slowWidening) {}

  void create() override;
};

class obj_fx_lazerImpact : public Object<obj_fx_lazerImpact, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_lazerImpact", .sprite = spr_fx_lazerImpact, .depth = -10};

  void create() override;
};

}  // namespace ixla
