#pragma once

#include "enemies/walker.hpp"

namespace ixla {

/// A mindless walker: on the ground it goes the way it faces, at one unit of speed, and in the air it falls.
class Crawler : public Walker {
 public:
  void create() override {
    Walker::create();
    faceAtRandom();
  }

 protected:
  enum State { IDLE = 10, MOVE };

  struct Pace {
    double groundAccel = 0;
    double groundFric = 0;  ///< Slows it in the air.
    double vyMax = 0;
    double gravNorm = 0;
    double stride = 1;
  };

  explicit Crawler(const Pace& crawlerPace) : Walker(Legs{.stride = crawlerPace.stride}), pace(crawlerPace) {}

  void crawlOrFall() {
    state = onGround ? MOVE : IDLE;
    if (onGround) {
      steer(vxMax, pace.groundAccel);
    } else {
      fall(pace.vyMax, pace.gravNorm);
      brake(pace.groundFric);
    }
  }

  State state = IDLE;

 private:
  static constexpr double vxMax = 1;

  Pace pace;
};

}  // namespace ixla
