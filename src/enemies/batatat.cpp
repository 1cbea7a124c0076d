#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/global.hpp"
#include "core/timer.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "enemies/walker.hpp"
#include "player/death.hpp"

namespace ixla {
namespace {

/// A bat. Once woken it follows the player for good, flapping and gliding in turn. It is deadly even asleep.
class obj_enemy_batatat : public Object<obj_enemy_batatat, Walker> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_batatat", .sprite = spr_enemy_batatat_sleep, .depth = 45};

  void create() override {
    Parent::create();
    bloodType = ORGA_G_S;
    myHP = 3;
    facing = sign(image_xscale);
    react_timer.period = random_range(0.6, 1.4);
    fly_timer.period = random_range(0.8, 1.1);
  }

  void step() override {
    if (state == SLEEP && react_timer.tick() && is_below(distanceToPlayer(*this), wakeRange)) state = IDLE;
    if (state == IDLE) {
      glide();
    } else if (state == FLY) {
      flap();
    }
    killTouchedPlayer(*this);
  }

  void endStep() override {
    if (state != SLEEP) Parent::endStep();
  }

  void draw() override {
    if (state == SLEEP) {
      showAnimation(*this, spr_enemy_batatat_sleep, 0.05);
    } else {
      showAnimation(*this, spr_enemy_batatat_fly, state == FLY ? 0.6 : 0.25);
    }
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

  void onDestroy() override { burstOpen({x, y}, Flash::small, Blood::green, 8); }

 private:
  enum State { SLEEP = 0, IDLE = 10, FLY };

  static constexpr double wakeRange = 100;
  static constexpr double groundAccel = 0.1;
  static constexpr double vxMax = 1;
  static constexpr double vxFlyMax = -1;  ///< The `vy` that flapping leads to.
  static constexpr double vyMax = 2;
  static constexpr double gravNorm = 0.05;
  static constexpr double gravFly = 0.2;

  void glide() {
    if (!onGround) fall(vyMax, gravNorm);
    if (fly_timer.tick() || onGround) {
      state = FLY;
      fly_timer.restart();
    }
  }

  void flap() {
    fall(vxFlyMax, gravFly);
    face(global.pX);
    steer(vxMax, groundAccel);
    if (fly_timer.tick()) state = IDLE;
  }

  /// A ceiling must not cancel a climb that has yet to reach a pixel a step.
  void riseOrFall() override {
    if (whole_steps(vy) > 0) Parent::riseOrFall();
  }

  State state = SLEEP;
  Timer react_timer;
  Timer fly_timer;
};

const ObjectTypes<obj_enemy_batatat> types;

}  // namespace
}  // namespace ixla
