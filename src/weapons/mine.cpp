#include "weapons/mine.hpp"

#include "weapons/projectile.hpp"
#include "weapons/shootable_deco.hpp"
#include "weapons/splash.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_fx_bulletProx2> types;

}  // namespace

void obj_fx_bulletProx2::step() {
  const bool fuseOut = growOld();
  onGround ? slowDown() : fall();
  if (fuseOut || place_meeting<obj_par_ShootableEnt>(x, y)) {
    instance_destroy();
    friendlyBlast(*this);
    showExplosion(*this);
  } else {
    hitTouchedDeco(*this);
  }
  if (is_outside_room()) instance_destroy();
}

/// It rolls down a slope, but one that rises throws it back.
void obj_fx_bulletProx2::followGround() {
  if (solidAt(*this, sign(vx), 0) && !solidAt(*this, sign(vx), -1)) {
    y -= 1;
    bounce(vx);
  }
  if (solidAt(*this, sign(vx), 2) && !solidAt(*this, sign(vx), 1)) y += 1;
}

}  // namespace ixla
