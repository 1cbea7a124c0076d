#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// A light that travels with its bearer.
class CarriedGlow {
 public:
  template <class Glow>
  void light(const Instance& bearer) {
    glow = instance_create<Glow>(bearer.x, bearer.y);
  }
  void moveTo(const Instance& bearer) {
    if (!glow) return;
    glow->x = bearer.x;
    glow->y = bearer.y;
  }
  void putOut() { glow.destroy(); }

 private:
  Handle<Instance> glow;
};

}  // namespace ixla
