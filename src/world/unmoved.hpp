#pragma once

#include "world/entity.hpp"

namespace ixla {

/// A shootable that the entity physics leave alone: it stands still or moves by its own means, passes through solids,
/// and outlives leaving the room.
template <class Shootable>
class Unmoved : public Shootable {
 public:
  void beginStep() override {}
  void endStep() override {}
};

}  // namespace ixla
