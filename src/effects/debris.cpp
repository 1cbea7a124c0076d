/*
 * Moves scraps of debris under gravity until they meet a solid. launch() gives a scrap its frame,
 * lifetime and throw; after that beginStep() records whether it touches a solid, and step()
 * bounces or stops it accordingly.
 */
#include "effects/debris.hpp"

#include "world/solids.hpp"

namespace ixla {
namespace {

constexpr double restingSpeed = 0.5;

const ObjectTypes<obj_par_colParticle, obj_fx_bloodDrop, obj_fx_bloodDropG, obj_fx_bloodDropB, obj_fx_nailerHull> types;

}  // namespace

void obj_par_colParticle::create() { launch(irandom_range(0, 3), {}); }

void obj_par_colParticle::launch(int frame, const Throw& thrown) {
  image_speed = 0;
  image_index = frame;
  alarm[0] = room_speed() * random_range(3, 5);
  friction = 0.01F;
  gravity = thrown.gravity;
  const double bspeed = random_range(thrown.slowest, thrown.fastest);
  motion_set(random_range(thrown.firstDirection, thrown.lastDirection), bspeed);
  image_angle = random(360);
  // Fills hitSolid at once, so that the first step() has an answer even if this step's beginStep()
  // has already gone by.
  beginStep();
}

void obj_par_colParticle::beginStep() { hitSolid = place_meeting<obj_par_Solid>(x, y); }

/// A bounce goes back the way it came, whatever the slant of the surface.
void obj_par_colParticle::step() {
  if (!hitSolid) return;
  // Leaving gravity and friction aside, a casing that hits at 8 goes on at 4, 2, 1 and 0.5, and
  // stops at the next contact because 0.5 is not above the limit.
  if (!sticky && is_above(speed(), restingSpeed)) {
    motion_set(direction() - 180, speed() / 2);
  } else {
    set_speed(0);
    // With gravity left on, the scrap would start to sink again.
    gravity = 0;
  }
}

void obj_fx_nailerHull::create() {
  sticky = false;
  // The slowest speed keeps its default of 6, so casings leave at 6 to 8, within 45 degrees of
  // straight up.
  launch(1, {.fastest = 8, .firstDirection = 45, .lastDirection = 135, .gravity = 0.55F});
}

}  // namespace ixla
