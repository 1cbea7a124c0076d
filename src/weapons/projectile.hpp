#pragma once

namespace ixla {

class obj_par_Entity;

/// Sends a shot off at `bspeed` along `dir`, in whole pixels a step.
void launchAlong(obj_par_Entity& shot, double dir, double bspeed);
/// Whether a solid lies within a pixel of the shot, on any side.
bool isAgainstSolid(const obj_par_Entity& shot);

}  // namespace ixla
