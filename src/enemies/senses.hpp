#pragma once

#include "resources/resources.hpp"

namespace ixla {

class obj_ixla;

/// To the middle of the player's body, where that was last published.
double distanceToPlayer(const Instance& self);
/// Whether the player is less than `above` pixels higher and less than `below` pixels lower than the instance.
bool isPlayerLevelWith(const Instance& self, double above, double below);

/// The line from an enemy through the player on foot.
class SightLine {
 public:
  /// The player is seen only against a background: some solid must lie behind it, within range.
  bool seesPlayer(const Instance& self);
  /// Where the last look went.
  double direction() const { return targetDir; }
  void drawDebug(const Instance& self) const;

 private:
  double targetDir = 0;
  double dist = 0;
};

/// The line from a trap, along its `image_angle`, to the first solid.
class MeasuredLine {
 public:
  /// What the line is when no solid lies within its reach.
  enum class Unmet { wholeReach, pixelBehind };

  explicit MeasuredLine(Unmet unmet = Unmet::wholeReach) : unmet(unmet) {}

  /// Only the first call measures, so doors that open or close later change nothing.
  void measureOnce(const Instance& self);
  double length() const { return collisionDist; }
  Point end(const Instance& self) const;
  /// The player on foot if it is on the line, or null.
  obj_ixla* crossingPlayer(const Instance& self) const;
  void drawDebug(const Instance& self) const;

 private:
  Unmet unmet;
  bool collisionSet = false;
  double collisionDist = 32;
};

}  // namespace ixla
