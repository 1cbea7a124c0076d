#include "core/timer.hpp"
#include "effects/fading.hpp"
#include "enemies/remains.hpp"
#include "player/death.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// Drifts upwards through everything for a moment, deadly to touch.
class obj_fx_hazardBubbles : public Object<obj_fx_hazardBubbles> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_hazardBubbles", .sprite = spr_fx_hazardBubbles, .depth = 53};

  void create() override {
    lifetimer.period = random_range(0.4, 1.6);
    image_speed = 0;
    image_index = irandom_range(0, 3);
    setScale(*this, random_range(0.8, 1));
    set_speed(random_range(0.3, 0.8));
    set_direction(random_range(67.5, 112.5));
  }

  void step() override {
    if (lifetimer.tick()) instance_destroy();
    killTouchedPlayer(*this);
  }

 private:
  Timer lifetimer;
};

/// Swells, lets out a fan of bubbles and closes again, heedless of the player.
class obj_enemy_bubblePlant : public Object<obj_enemy_bubblePlant, Unmoved<obj_par_Enemy>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_bubblePlant", .sprite = spr_enemy_bubblePlant, .depth = 52};

  void create() override {
    image_speed = 0;
    bloodType = ORGA_G_S;
    myHP = 3;
    react_timer.period = random_range(0.5, 1.5);
  }

  void step() override {
    if (image_index == openFrame) {
      if (react_timer.tick()) image_index = closedFrame;
    } else if (bubble_timer.tick()) {
      for (int i = 0; i < bubbleCount; ++i) instance_create<obj_fx_hazardBubbles>(x + 8, y - 8);
      image_index = openFrame;
    } else if (at_least(bubble_timer.elapsed, swellTime)) {
      image_index = swellingFrame;
    }
  }

  void onDestroy() override { burstOpen({x, y - 8}, Flash::small, Blood::green, 8); }

 private:
  static constexpr int closedFrame = 0;
  static constexpr int swellingFrame = 1;
  static constexpr int openFrame = 2;
  static constexpr int bubbleCount = 5;
  // Seconds from closing to the release, and to the swelling that warns of it.
  static constexpr double bubble_time = 3;
  static constexpr double swellTime = bubble_time * 0.75;

  Timer bubble_timer{bubble_time};
  Timer react_timer;  ///< How long it stays open.
};

const ObjectTypes<obj_fx_hazardBubbles, obj_enemy_bubblePlant> types;

}  // namespace
}  // namespace ixla
