#pragma once

#include "core/global.hpp"
#include "playthrough/errand.hpp"
#include "playthrough/pilot.hpp"

namespace ixla::playthrough {

/// Runs the room's errands along the route finder's ways, shoots at the nearest enemy in sight, and kicks what stands
/// in front of it. It never dodges.
class FootPilot : public Pilot {
 public:
  /// For the running room, in which the player must be free to move. Without a next room it ends the stage.
  FootPilot(Room nextRoom, Weapon favourite);

  std::optional<Keys> steer(Keys held) override;
  void fight(Hands& hands) const override;
  double workLeft() const override;
  bool hasArrived() const override;

 private:
  void listErrands();
  const Errand& currentErrand() const;
  Keys answerOverlay(Keys held) const;
  const Instance* chooseFoe() const;

  Room next;
  Weapon weapon;
  Handle<Runner> body;
  std::vector<Errand> errands;

  // The way that it is following.
  const Errand* following = nullptr;
  Strides way;
  std::size_t taken = 0;
};

}  // namespace ixla::playthrough
