#pragma once

#include <optional>

#include "playthrough/hands.hpp"

namespace ixla::playthrough {

/// What a hit point of a target counts for in the work that is left.
inline constexpr double stepsPerHitPoint = 8;

/// Plays one room as well as it can without foresight.
class Pilot {
 public:
  virtual ~Pilot() = default;

  /// The keys for the next step; nothing if it sees no way on.
  virtual std::optional<Keys> steer(Keys held) = 0;
  /// Adds what the weapon hand does in the next step.
  virtual void fight(Hands& hands) const = 0;
  /// Roughly how many steps of work are left, as of the last `steer`.
  virtual double workLeft() const = 0;
  virtual bool hasArrived() const = 0;
};

}  // namespace ixla::playthrough
