/*
 * Defines the shared particle types and the function that bursts them. Blood, sparks and chunks
 * all start from spray() and change what differs, while smoke is described from scratch. The types
 * are constants, and the particles themselves live in the system that obj_fx_pMan owns.
 */
#include "effects/particles.hpp"

namespace ixla {
namespace {

using Frames = ParticleType::Frames;

/// Thrown in any direction, slowing and falling.
constexpr ParticleType spray(Sprite sprite, ParticleType::Range speed) {
  return {.sprite = sprite,
          .frames = Frames::random,
          .speed = speed,
          .speedChange = -0.1,
          .direction = {0, 360},
          .gravity = 0.2,
          .life = {15, 30}};
}

constexpr ParticleType drops(Sprite sprite) {
  ParticleType type = spray(sprite, {4, 10});
  type.size = {0.1, 1};
  // Shorter than the spray's 15 to 30, so blood is gone sooner than sparks.
  type.life = {10, 15};
  return type;
}

constexpr ParticleType scr_fx_blood_init() { return drops(spr_fx_bloodDrop); }
constexpr ParticleType scr_fx_bloodB_init() { return drops(spr_fx_bloodDropB); }
constexpr ParticleType scr_fx_bloodG_init() { return drops(spr_fx_bloodDropG); }
constexpr ParticleType scr_fx_sparks_init() { return spray(spr_fx_spark, {2, 5}); }

constexpr ParticleType scr_fx_smoke_init() {
  // Direction 90 is up, so this gravity makes smoke rise instead of fall.
  return {.sprite = spr_fx_smoke,
          .frames = Frames::stretched_over_life,
          .gravity = 0.4,
          .gravityDirection = 90,
          .life = {5, 15}};
}

constexpr ParticleType scr_fx_chunks_init() {
  // Chunks keep the spray's random frames, directions and life, but slow down and fall half as
  // fast, which carries them further.
  ParticleType type = spray(spr_fx_xplosionChunks, {4, 6});
  type.speedChange = -0.05;
  type.gravity = 0.1;
  // This holds a pointer, not a copy, so it must refer to something that lives as long as the
  // chunks do, as a namespace constant does.
  type.trail = &fx_smoke;
  type.trailPeriod = 6;
  return type;
}

const ObjectTypes<obj_fx_pMan> types;

}  // namespace

const ParticleType fx_blood = scr_fx_blood_init();
const ParticleType fx_bloodB = scr_fx_bloodB_init();
const ParticleType fx_bloodG = scr_fx_bloodG_init();
const ParticleType fx_sparks = scr_fx_sparks_init();
const ParticleType fx_smoke = scr_fx_smoke_init();
const ParticleType fx_chunks = scr_fx_chunks_init();

void burstParticles(double x, double y, const ParticleType& type, int count) {
  // Without a manager the burst is silently skipped, so callers need no check of their own.
  if (auto* manager = instance_first<obj_fx_pMan>()) part_particles_create(manager->pMan, x, y, type, count);
}

}  // namespace ixla
