/*
 * Shows explosions and lets the larger ones set off smaller ones. A glass explosion spawns big
 * ones, a big one spawns medium ones, and a medium one spawns no more, so the chain ends there.
 * They all share global.shake and the common particle system, while distortion blobs work through
 * global.disVis instead.
 */
#include "effects/explosions.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"
#include "effects/fading.hpp"
#include "effects/flashes.hpp"
#include "effects/particles.hpp"

namespace ixla {
namespace {

/// How far from the centre, along each axis, a further explosion may be.
constexpr int scatter = 32;

constexpr ParticleType shards{.sprite = spr_fx_glassShards,
                              .frames = ParticleType::Frames::random,
                              .size = {0.1, 1},
                              .speed = {5, 20},
                              .speedChange = -0.1,
                              .direction = {0, 360},
                              .gravity = 0.2,
                              .life = {30, 60}};

void ignite(Instance& fireball, double scale) {
  fireball.image_speed = 0.5F;
  setScale(fireball, scale);
  turnAtRandom(fireball);
}

const ObjectTypes<obj_fx_xplosionMed, obj_fx_xplosionBig, obj_fx_xplosionGlass, obj_fx_distortionBlob> types;

}  // namespace

void obj_fx_xplosionMed::create() {
  ignite(*this, 2);
  instance_create<obj_fx_xplosionMed_Disk>(x, y);
  burstParticles(x, y, fx_chunks, 8);
  ring(choose({snd_fx_xplosionMed, snd_fx_xplosionMed1, snd_fx_xplosionMed2}), 256, 600, 1);
  // The shake is set outright, where energy impacts add to it, so a run of explosions does not
  // pile it up.
  global.shake = 20;
}

void ChainExplosion::boom(Sound sound, int chunks) {
  burstParticles(x, y, fx_chunks, chunks);
  ring(sound, 128, 450, 1);
  global.shake = 50;
}

// The period grows after each explosion. With a slowing of 0.05 the waits are 0.1, 0.15, 0.2 and
// 0.25 seconds, so a fourth explosion comes about 0.7 seconds after the start.
bool ChainExplosion::spread(const ObjectType& explosion, double slowing) {
  if (!subXplTimer.tick()) return false;
  const Point next = scattered({x, y}, scatter, scatter);
  instance_create(next.x, next.y, explosion);
  subXplTimer.period += slowing;
  return true;
}

void obj_fx_xplosionBig::create() {
  ignite(*this, 2);
  boom(choose({snd_fx_xplosionBig1, snd_fx_xplosionBig2}), 32);
}

void obj_fx_xplosionBig::step() {
  // The count is tested first, so the timer stands still once all four have gone off.
  if (subXplCount > 0 && spread(object_type<obj_fx_xplosionMed>, 0.05)) --subXplCount;
}

void obj_fx_xplosionGlass::create() {
  ignite(*this, 1);
  // The shards live in this instance's own system, so unlike the chunks they do not depend on an
  // obj_fx_pMan being there.
  part_particles_create(system, x, y, shards, 20);
  boom(snd_fx_xplosionBig1, 16);
}

void obj_fx_xplosionGlass::step() { spread(object_type<obj_fx_xplosionBig>, 0.15); }

void obj_fx_distortionBlob::create() {
  setScale(*this, 2);
  image_speed = 0.25F;
  // This adds to what is there, so blobs that come close together strengthen the effect.
  global.disVis += 50;
  blip();
}

void explodeAt(Point centre) { instance_create<obj_fx_xplosionMed>(centre.x, centre.y); }

void explodeNear(Point centre, int reach) {
  const int dy = irandom_range(-reach, reach);
  const int dx = irandom_range(-reach, reach);
  explodeAt({centre.x + dx, centre.y + dy});
}

void distortView() {
  // The view's edges are rounded because irandom_range() picks whole numbers. A view 960 wide that
  // starts at 100 gives an x from 100 to 1060.
  const int y = irandom_range(round(view_yview), round(view_yview + view_hview));
  const int x = irandom_range(round(view_xview), round(view_xview + view_wview));
  instance_create<obj_fx_distortionBlob>(x, y);
}

}  // namespace ixla
