#pragma once

namespace ixla {

class obj_par_Entity;

/// Sends a shot off at `bspeed` along `dir`, in whole pixels a step.
void launchAlong(obj_par_Entity& shot, double dir, double bspeed);

}  // namespace ixla
