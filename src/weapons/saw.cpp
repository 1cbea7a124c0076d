/*
 * Keeps the saw flying, cutting and ringing off walls until its time is up; step() settles its age
 * and damage, and endStep() carries it along.
 */
#include "weapons/saw.hpp"

#include "effects/particles.hpp"
#include "weapons/damage.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

constexpr double launchSpeed = 12;
constexpr double d_time = 1.5;  // seconds
constexpr double damage = 5;

const ObjectTypes<obj_fx_bulletSaw> types;

}  // namespace

obj_fx_bulletSaw::obj_fx_bulletSaw() : Object(launchSpeed, d_time) {}

void obj_fx_bulletSaw::create() {
  Parent::create();
  audio_emitter_falloff(s_emit, 128, 360, 2);
  audio_emitter_position(s_emit, x, y);
  playSound(snd_ixla_shot_sawAir);
}

void obj_fx_bulletSaw::step() {
  const bool spent = growOld();
  audio_emitter_position(s_emit, x, y);
  if (!onGround) fall();
  slowDown();
  if (auto* shootable = instance_place<obj_par_ShootableEnt>(x, y)) {
    // The knock starts the victim's cool-down, so contact costs 5 hit points each tenth of a
    // second, not each step. A spent saw stays until it touches no victim.
    scr_damageEnemy(*shootable, damage, Knock::yes);
  } else if (spent) {
    instance_destroy();
  }
  hitTouchedDeco(*this);
}

void obj_fx_bulletSaw::endStep() {
  if (bounceVertically(*this)) clang();
  // Counted once, before any rebound: at 12 with a wall 4 pixels off, 4 turns advance, 1 rebounds
  // and 7 go back.
  for (int pixels = whole_steps(vx); pixels > 0; --pixels) {
    if (bounceOrAdvance(*this)) clang();
  }
}

void obj_fx_bulletSaw::clang() const {
  burstParticles(x, y, fx_sparks, 4);
  playSound(snd_ixla_shot_sawBounce);
}

}  // namespace ixla
