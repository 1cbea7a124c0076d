#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Takes `amount` off the instance's alpha, and ends it when none is left.
inline void fadeAway(Instance& self, double amount) {
  self.image_alpha -= amount;
  if (at_most(self.image_alpha, 0)) self.instance_destroy();
}

}  // namespace ixla
