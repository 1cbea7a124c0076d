#pragma once

#include "core/timer.hpp"
#include "world/entity.hpp"

namespace ixla {

/// A shot that is lobbed along the aim, falls, and bounces off floors and walls. A ceiling only stops its rise.
class BouncingShot : public obj_par_Entity {
 public:
  void create() override;
  void endStep() override;
  void draw() override;

 protected:
  BouncingShot(double launchSpeed, double lifeSeconds) : bspeed(launchSpeed), d_timer{lifeSeconds} {}

  /// Counts this step off its life, and tells whether that is over.
  bool growOld();
  void fall();
  void slowDown();
  virtual void bounce(double& velocity);
  /// Runs ahead of each pixel that it moves sideways.
  virtual void followGround() {}

 private:
  double bspeed;
  Timer d_timer;
};

}  // namespace ixla
