#pragma once

namespace ixla {

class Instance;
class obj_par_Entity;

/// Sends a shot off at `bspeed` along `dir`, in whole pixels a step.
void launchAlong(obj_par_Entity& shot, double dir, double bspeed);
/// The sight and sound of a rocket or mine going off.
void showExplosion(const Instance& shot);

}  // namespace ixla
