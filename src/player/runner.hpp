#pragma once

#include "world/entity.hpp"

namespace ixla {

struct Controls;

/// How a body runs and jumps, in pixels and steps. The first values are those of the player on foot.
struct Gait {
  double groundAccel = 0.25;
  double groundFric = 0.75;
  double airAccel = 0.5;
  double airFric = 0.15;
  double vxMax = 3.5;
  double vyMax = 6;
  double jumpHeight = 5.3;  ///< The speed of taking off.
  double gravNorm = 0.25;
};

/// Bodies are not mirrored: each pose is drawn for both sides.
struct Sided {
  Sprite left;
  Sprite right;

  constexpr Sprite towards(int side) const { return side < 0 ? left : right; }
};

struct Poses {
  Sided idle;
  Sided run;
  Sided jup;
  Sided jair;
  Sided jfall;
};

/// All that decides where a body goes next, apart from the controls and the room.
struct Motion {
  float x = 0;
  float y = 0;
  double vx = 0;
  double vy = 0;
  int facing = 1;
  bool onGround = false;
  bool inBall = false;
  bool canStick = false;
  bool sticking = false;
  Alarm cling;
};

/// The running and jumping that the player on foot, the mech and the runner of the opening have in common.
class Runner : public obj_par_Entity {
 public:
  enum State { IDLE = 10, RUN, JUMP, ROLL };

  State state = IDLE;
  int facing = 1;

  void create() override;
  void beginStep() override;
  void endStep() override;

  /// What this body does of its own at the moment of a deadly hit.
  virtual void onFatalHit() {}

  // A body can be put back to an earlier moment, so that other moves can be tried from there.
  virtual Motion motion() const;
  virtual void resume(const Motion& earlier);

 protected:
  explicit Runner(const Gait& firstGait) : gait(firstGait) {}

  virtual void land() { squash(); }

  void applyGravity(double pull);
  void steer(int direction);
  /// Takes off from the ground, or cuts a rise short. Tells whether it took off.
  bool jumpOffFloor(const Controls& controls);
  /// Moves for one step, shoving push blocks ahead of it.
  void moveAndPush();

  void stretch();
  void squash();
  void regainShape();

  /// Chooses the sprite for the state, and its pace.
  void strikePose(const Poses& poses, int side);
  /// Draws a frame squashed or stretched, with the feet kept near the ground.
  void drawBody(Sprite sprite, double frame) const;

  Gait gait;
  double xscale = 1;
  double yscale = 1;
};

/// Makes `player` the one in play: its place is the spawn point, the clock runs and nothing holds it.
void enterPlay(const Instance& player);
/// Holds the player for a cutscene, or lets it go.
void setPlayerLock(bool locked);
/// Lifts the locks and starts the clock.
void releasePlayer();
/// Stops the body while the player is locked, and tells whether that is so.
bool holdWhileLocked(obj_par_Entity& player);
/// Tells the enemies where the player is.
void publishPosition(const Instance& player);

}  // namespace ixla
