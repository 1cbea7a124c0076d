/*
 * Runs a flight in three beats: beginStep() finds what the shot touches, step() acts on it, and
 * endStep() moves the shot on.
 */
#include "weapons/rocket_like.hpp"

#include "effects/puffs.hpp"
#include "weapons/projectile.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {

void RocketLike::create() {
  obj_par_Entity::create();
  // Covers a shot whose first step() comes before its first beginStep().
  probe();
}

void RocketLike::beginStep() {
  probe();
  hitTouchedDeco(*this);
}

void RocketLike::probe() {
  shootableEnt = find_at_place(targetKind, x, y);
  hitSomething = shootableEnt || isAgainstSolid(*this);
}

void RocketLike::step() {
  d_timer.count();
  if (smokeTimer.tick()) instance_create<obj_fx_smoke>(x, y);
  steer();
  if (hitSomething || d_timer.isOverdue()) {
    instance_destroy();
    strike(shootableEnt.get());
  }
  if (is_outside_room()) instance_destroy();
}

void RocketLike::endStep() {
  y += sign(vy) * whole_steps(vy);
  x += sign(vx) * whole_steps(vx);
}

}  // namespace ixla
