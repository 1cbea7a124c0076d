#pragma once

#include "platform/runtime/clock.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla {

/// Counts real seconds up to a period.
struct Timer {
  double period = 0;
  double elapsed = 0;

  void count() { elapsed += delta_seconds(); }
  bool isDue() const { return at_least(elapsed, period); }
  bool isOverdue() const { return is_above(elapsed, period); }
  void restart() { elapsed = 0; }

  /// Starts over if it is due, dropping the overshoot, and tells whether it was.
  bool restartIfDue() {
    if (!isDue()) return false;
    restart();
    return true;
  }
  /// Counts this step, and is true once a period.
  bool tick() {
    count();
    return restartIfDue();
  }
};

}  // namespace ixla
