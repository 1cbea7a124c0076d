/*
 * Runs the mine's step: it ages, slows or falls, then blows up on touch or after 2.5 seconds.
 */
#include "weapons/mine.hpp"

#include "weapons/shootable_deco.hpp"
#include "weapons/splash.hpp"

namespace ixla {
namespace {

constexpr double launchSpeed = 6.5;
constexpr double d_time = 2.5;  // seconds

const ObjectTypes<obj_fx_bulletProx2> types;

}  // namespace

obj_fx_bulletProx2::obj_fx_bulletProx2() : Object(launchSpeed, d_time) {}

void obj_fx_bulletProx2::step() {
  const bool fuseOut = growOld();
  onGround ? slowDown() : fall();
  if (fuseOut || place_meeting<obj_par_ShootableEnt>(x, y)) {
    // The object must outlive instance_destroy(), as both blasts are still handed it.
    instance_destroy();
    friendlyBlast(*this);
    showBlast(*this);
  } else {
    hitTouchedDeco(*this);
  }
  if (is_outside_room()) instance_destroy();
}

}  // namespace ixla
