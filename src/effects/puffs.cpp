/*
 * Starts dust, smoke, exhaust and poofs with a random size, angle or drift, so that repeated puffs
 * do not look alike.
 */
#include "effects/puffs.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_fx_Dust, obj_fx_smoke, obj_fx_jetBurst, obj_fx_jumpFXFloor, obj_fx_jumpFXWallL,
                  obj_fx_jumpFXWallR, obj_fx_poof>
    types;

}  // namespace

void obj_fx_Dust::create() {
  setScale(*this, choose({0.5, 1.0}));
  turnAtRandom(*this);
  drift(*this, 0.11, 0.33);
}

void raiseLandingDust(const Instance& body) {
  for (int puff = 0; puff < 4; ++puff) {
    // A body at 100, 200 gets its dust between 92 and 108 across and 206 and 210 down.
    const double puffY = body.y + 8 + random_range(-2, 2);
    instance_create<obj_fx_Dust>(body.x + random_range(-8, 8), puffY);
  }
}

void obj_fx_smoke::create() {
  image_speed = 0.1F;
  setScale(*this, random_range(0.5, 1));
  turnAtRandom(*this);
  drift(*this, 0.01, 0.1);
}

void Exhaust::create() {
  setScale(*this, random_range(0.5, 1));
  // Exhaust flies opposite to its image_angle, which is read only here, so turning it later does
  // not change its course.
  motion_set(180 + image_angle, random_range(3, 6));
}

void obj_fx_poof::create() {
  image_speed = 0.5F;
  turnAtRandom(*this);
}

}  // namespace ixla
