#pragma once

#include "playthrough/pilot.hpp"

namespace ixla::playthrough {

/// Never stops firing, meets the mines that come its way head on, and lets the ship fly through its shots.
class JetPilot : public Pilot {
 public:
  std::optional<Keys> steer(Keys held) override;
  void fight(Hands& hands) const override { hands.fire = true; }
  double workLeft() const override;
  bool hasArrived() const override;
};

}  // namespace ixla::playthrough
