#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Keeps the particles that the whole stage shares: blood, sparks, chunks and smoke.
struct obj_fx_pMan : Object<obj_fx_pMan> {
  static constexpr ObjectInfo info{
      .name = "obj_fx_pMan", .sprite = spr_editor_particleLoder, .visible = false, .persistent = true};

  ParticleSystem pMan;

  void gameEnd() override { instance_destroy(); }
};

extern const ParticleType fx_blood;
extern const ParticleType fx_bloodB;  ///< What machines bleed.
extern const ParticleType fx_bloodG;
extern const ParticleType fx_sparks;
extern const ParticleType fx_smoke;
extern const ParticleType fx_chunks;

/// Bursts particles into the shared system, if there is one.
void burstParticles(double x, double y, const ParticleType& type, int count);

}  // namespace ixla
