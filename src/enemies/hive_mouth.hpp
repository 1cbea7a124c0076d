#pragma once

#include "core/timer.hpp"
#include "world/unmoved.hpp"

namespace ixla {

/// A mouth that opens on one beat of its rhythm, spits on the next and closes again, without end. A beat that falls
/// while it moves is lost.
class HiveMouth : public Unmoved<obj_par_ShootableEnt> {
 public:
  void create() override;
  void step() override;
  void draw() override;
  void animationEnd() override;

 protected:
  struct Sprites {
    Sprite closed;
    Sprite opening;
    Sprite open;
    Sprite spitting;
    Sprite closing;
  };

  explicit HiveMouth(const Sprites& mouthSprites) : sprites(mouthSprites) {}

  virtual void spit() = 0;

 private:
  enum State { CLOSED = 10, OPEN = 20, OPENUP = 30, CLOSEDOWN = 40, SPITTING = 50 };

  void begin(State movement);

  Sprites sprites;
  State state = CLOSED;
  Timer react_timer;
};

}  // namespace ixla
