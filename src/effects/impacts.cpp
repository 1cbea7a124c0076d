/*
 * Starts off the marks left by shots: most drift slowly from a random direction, and some add a
 * flash, sparks or a jolt.
 */
#include "effects/impacts.hpp"

#include "core/global.hpp"
#include "effects/flashes.hpp"
#include "effects/particles.hpp"

namespace ixla {
namespace {

void smoulder(Instance& impact) {
  impact.image_speed = 0.2F;
  drift(impact, 0.05, 0.2);
}

const ObjectTypes<obj_fx_plasmaSpark, obj_fx_plasmaImpact, obj_fx_railImpact, obj_fx_tinyImpact, obj_fx_lazerImpact>
    types;

}  // namespace

void obj_fx_plasmaSpark::create() {
  image_speed = 0.1F;
  // The direction is random already, so a negative speed only reverses it; what matters is that
  // sparks move at 0.5 or less.
  drift(*this, -0.5, 0.5);
}

void EnergyImpact::create() {
  // Added rather than set, so that hits in quick succession shake harder.
  global.shake += 3;
  smoulder(*this);
  instance_create<obj_fx_plasmaDiskS>(x, y);
}

void obj_fx_tinyImpact::create() {
  instance_create<obj_fx_flashDiskXS>(x, y);
  smoulder(*this);
}

void obj_fx_lazerImpact::create() {
  smoulder(*this);
  burstParticles(x, y, fx_sparks, 2);
}

}  // namespace ixla
