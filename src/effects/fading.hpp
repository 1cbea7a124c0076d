#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Takes `amount` off the instance's alpha, and ends it when none is left.
inline void fadeAway(Instance& self, double amount) {
  self.image_alpha -= amount;
  if (at_most(self.image_alpha, 0)) self.instance_destroy();
}

/// An effect that loses `rate` of its alpha in every step, and may grow wider as it does.
template <class Base = Instance>
class Fading : public Base {
 public:
  void endStep() override {
    this->image_xscale += widening;
    fadeAway(*this, rate);
  }

 protected:
  explicit Fading(double fadeRate, double widenRate = 0) : rate(fadeRate), widening(widenRate) {}

 private:
  double rate;
  double widening;
};

/// What smoke and impacts gain in width, of their sprite's, in a step.
inline constexpr double slowWidening = 0.005;

/// An effect that ends with its animation.
class PlayOnce : public Instance {
 public:
  void animationEnd() override { instance_destroy(); }
};

inline void setScale(Instance& self, double scale) { self.image_xscale = self.image_yscale = scale; }
inline void turnAtRandom(Instance& self) { self.image_angle = random(360); }

/// Sends the instance off in any direction.
inline void drift(Instance& self, double slowest, double fastest) {
  const double speed = random_range(slowest, fastest);
  self.motion_set(random(360), speed);
}

}  // namespace ixla
