#pragma once

#include "world/unmoved.hpp"

namespace ixla {

/// Takes hits where it stands: it neither falls nor is pushed, and running out of hit points does not end it.
class Fixture : public Unmoved<obj_par_ShootableEnt> {
 public:
  Fixture() { destroyMe = false; }
};

}  // namespace ixla
