#pragma once

#include "core/timer.hpp"
#include "world/unmoved.hpp"

namespace ixla {

/// A flier that finds its way to the player over the room's path grid. Nothing else moves it, not even a blast.
class PathChaser : public Unmoved<obj_par_Enemy> {
 public:
  void create() override;

 protected:
  enum State { IDLE = 10, MOVE };

  struct Hunt {
    double range = 0;
    double vxMax = 0;       ///< Pixels a step along the path.
    double aimHeight = 0;   ///< How far above the player's origin the path ends.
    double react_time = 1;  ///< Seconds between two plans, give or take half a second from flier to flier.
  };

  explicit PathChaser(const Hunt& chaserHunt) : hunt(chaserHunt) {}

  /// Sets out for the player if it is in range and can be reached. Otherwise it flies its last path to the end.
  void plan();

  State state = IDLE;
  Timer react_timer;

 private:
  Hunt hunt;
};

/// A machine that chases the player all the time, and blows up on touching it.
class FlyingBomb : public PathChaser {
 public:
  void step() override;
  void draw() override;

 protected:
  using PathChaser::PathChaser;
};

}  // namespace ixla
