#pragma once

#include "world/entity.hpp"

namespace ixla {

/// Takes hits where it stands: it neither falls nor is pushed, and running out of hit points does not end it.
class Fixture : public obj_par_ShootableEnt {
 public:
  Fixture() { destroyMe = false; }

  void beginStep() override {}
  void endStep() override {}
};

}  // namespace ixla
