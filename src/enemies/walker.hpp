#pragma once

#include "world/entity.hpp"

namespace ixla {

/// An enemy that moves through the solids by whole pixels, turns round at walls, and ends outside the room. Landing
/// does not reset its `vy`, so it drops off the next ledge at the speed it last landed with.
class Walker : public obj_par_Enemy {
 public:
  void endStep() override;

 protected:
  struct Legs {
    double stride = 1;  ///< Pixels sideways for each whole unit of `vx`.
    bool followSlopes = false;
  };

  Walker() = default;
  explicit Walker(const Legs& walkerLegs) : legs(walkerLegs) {}

  /// The first half of a move.
  virtual void riseOrFall();
  /// Answers a wall one pixel ahead, and tells whether that ends this step's walk.
  virtual bool meetWall();

  void faceAtRandom() { facing = random(10) >= 5 ? 1 : -1; }
  void face(double targetX) { facing = is_below(targetX, x) ? -1 : 1; }
  void turnRound() { facing = -facing; }
  /// Turns round and keeps its speed.
  void rebound();

  /// Brings `vy` towards `vyMax`; a negative one makes it rise.
  void fall(double vyMax, double gravNorm);
  void brake(double friction);
  void accelerate(double vxMax, double groundAccel);
  /// Accelerates the way it faces, and brakes as well while it still moves the other way.
  void steer(double vxMax, double groundAccel);
  /// Comes to a halt before it accelerates the other way.
  void steerHeavily(double vxMax, double groundAccel);
  bool isStanding() const { return at_most(abs(vx), 0.1); }

  /// Whether blocks, `reach` pixels ahead, form a step that is low enough to jump onto.
  bool facesLedge(double reach) const;

  int facing = 1;

 private:
  bool movesBackwards() const { return is_below(vx * facing, 0); }
  void walk();

  Legs legs;
};

}  // namespace ixla
