#pragma once

#include "core/timer.hpp"
#include "world/entity.hpp"

namespace ixla {

/// A shot that is lobbed along the aim, and falls.
class BouncingShot : public obj_par_Entity {
 public:
  void create() override;
  void draw() override;

 protected:
  BouncingShot(double launchSpeed, double lifeSeconds) : bspeed(launchSpeed), d_timer{lifeSeconds} {}

  /// Counts this step off its life, and tells whether that is over.
  bool growOld();
  void fall();
  void slowDown();

 private:
  double bspeed;
  Timer d_timer;
};

/// Rises or falls for one step, and tells whether it met a solid. A floor throws it back; a ceiling only stops it.
bool bounceVertically(obj_par_Entity& shot);
/// Moves one pixel sideways, or else rebounds from the wall there. Tells whether it rebounded.
bool bounceOrAdvance(obj_par_Entity& shot);
/// A mine's whole move for one step. It rolls down a slope, but one that rises throws it back.
void rollAndBounce(obj_par_Entity& mine);

}  // namespace ixla
