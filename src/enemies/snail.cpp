#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/timer.hpp"
#include "effects/fading.hpp"
#include "enemies/crawler.hpp"
#include "enemies/remains.hpp"
#include "player/death.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

/// A spore puff: grows where a snail left it, and is deadly while it is thickest.
class obj_fx_hazardShroomz : public Object<obj_fx_hazardShroomz, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_hazardShroomz", .sprite = spri_fx_hazardShroomz, .depth = 45};

  void create() override { image_speed = 0.1F; }
  void step() override {
    if (image_index >= 7 && image_index < 11) killTouchedPlayer(*this);
  }
};

/// Harmless itself, it creeps to and fro on its platform and leaves spores.
class obj_enemy_snail : public Object<obj_enemy_snail, Crawler> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_snail", .sprite = spr_enemy_snail_idle, .depth = 52};

  obj_enemy_snail()
      : Object(Pace{.groundAccel = 0.1, .groundFric = 0.05, .vyMax = 2, .gravNorm = 0.25, .stride = 0.125}) {
    bloodType = ORGA_G_S;
  }

  void step() override {
    react_timer.count();
    shroom_timer.count();
    crawlOrFall();
  }

  void endStep() override {
    if (react_timer.restartIfDue() && !solidAt(*this, lookAhead * facing, 2)) turnRound();
    Parent::endStep();
  }

  void draw() override {
    if (state == MOVE) {
      showAnimation(*this, spr_enemy_snail_move, 0.1);
      if (shroom_timer.restartIfDue()) instance_create<obj_fx_hazardShroomz>(x, y);
    } else {
      showAnimation(*this, spr_enemy_snail_idle, 0.05);
    }
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

  void onDestroy() override { burstOpen({x, y - 4}, Flash::small, Blood::green, 4); }

 private:
  /// Farther than it creeps between two looks for the edge.
  static constexpr double lookAhead = 12;
  // Seconds between two looks for the edge, and between two puffs.
  static constexpr double react_time = 1;
  static constexpr double shroom_time = 3;

  void riseOrFall() override {
    if (!onGround && whole_steps(vy) > 0) Parent::riseOrFall();
  }

  Timer react_timer{react_time};
  Timer shroom_timer{shroom_time};
};

const ObjectTypes<obj_fx_hazardShroomz, obj_enemy_snail> types;

}  // namespace
}  // namespace ixla
