#pragma once

#include "resources/resources.hpp"

namespace ixla {

class obj_par_Entity;

/// Sends a shot off at `bspeed` along `dir`, in whole pixels a step.
void launchAlong(obj_par_Entity& shot, double dir, double bspeed);
/// The sight and sound of a rocket or mine going off.
void showExplosion(const Instance& shot);

/// A light that travels with a shot.
class CarriedGlow {
 public:
  template <class Glow>
  void light(const Instance& shot) {
    glow = instance_create<Glow>(shot.x, shot.y);
  }
  void moveTo(const Instance& shot);
  void putOut();

 private:
  Handle<Instance> glow;
};

}  // namespace ixla
