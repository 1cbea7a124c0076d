#pragma once

#include "player/runner.hpp"

namespace ixla {

/// A runner that carries a gun and raises dust: the player on foot and the mech. With the gun put away it is one
/// sprite; with the gun out it is legs, and an upper body that points along the last shot.
class Gunner : public Runner {
 public:
  enum UpperState { AIMING = 21, SHOOTING = 23 };

  /// Shots leave this far above the origin.
  static constexpr double bevelOffsetY = 12;
  /// The nail gun's reload, with which every body begins.
  static constexpr double RL_NAIL = -0.11;
  static constexpr double reload_time = 0;

  UpperState stateUpper = AIMING;
  bool holster = true;
  double holster_timer = 0;
  /// Seconds, counting up from below zero after a shot.
  double reload_timer = RL_NAIL;

  bool isReloaded() const { return at_least(reload_timer, reload_time); }

  void create() override;
  void alarm2() override { footPlaced = false; }

 protected:
  struct Looks {
    Poses body;
    Poses legs;
    Sprite upperIdle;      ///< A frame for each aim.
    Sprite upperShooting;  ///< Two runs of them.
    int (*aimFrame)(double angle);
  };

  using Runner::Runner;

  void land() override;
  virtual void playFootstep() const = 0;

  void countGunTimers();
  /// Also puffs dust as it takes off.
  bool jumpOffFloor(const Controls& controls);
  void raiseDust() const;

  /// Chooses the sprite of the whole body or of the legs, and sounds the footsteps.
  void poseBody(const Looks& looks);
  void drawBodyAndGun(const Looks& looks);

 private:
  void placeFoot();

  double upperIm_timer = 0;
  bool footPlaced = false;
};

// The frame of an upper body for an aim.

/// An aim between two sectors takes the one counter-clockwise of it.
int scr_actor_ixla_aim2Index(double angle);
/// The mech cannot aim steeply down: those aims, and an aim between two sectors, take its last frame.
int scr_actor_ixla_mech_aim2Index(double angle);

}  // namespace ixla
