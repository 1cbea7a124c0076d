/*
 * Keeps two layers of cloud going from one spawner, with an alarm for each layer. Each alarm makes
 * a cloud and rearms itself after a random delay. The clouds then drift left on their own and are
 * destroyed beyond the left edge of the view.
 */
#include "level/clouds.hpp"

namespace ixla {
namespace {

// The mean time between two clouds, in seconds.
constexpr double cloudLTimer = 0.35;
constexpr double cloudMTimer = 0.4;

// A mean of 0.35 gives 0.05 to 0.65 seconds. The spread of 0.3 must stay below the mean, or the
// delay could fall to zero or less.
double stepsToNextCloud(double meanSeconds) { return (meanSeconds + random_range(-0.3, 0.3)) * room_speed(); }

class Cloud : public Instance {
 public:
  void step() override {
    if (bbox().right < view_xview) instance_destroy();
  }

 protected:
  void setOff(int shapes, double pace) {
    image_index = irandom_range(0, shapes - 1);
    image_speed = 0;
    // Direction 180 is left.
    motion_set(180, pace);
  }
};

struct obj_jl_lvl_deco_cloudL : Object<obj_jl_lvl_deco_cloudL, Cloud> {
  static constexpr ObjectInfo info{.name = "obj_jl_lvl_deco_cloudL", .sprite = spr_jl_Clouds_L};

  void create() override { setOff(3, 20); }
};

struct obj_jl_lvl_deco_cloudM : Object<obj_jl_lvl_deco_cloudM, Cloud> {
  static constexpr ObjectInfo info{.name = "obj_jl_lvl_deco_cloudM", .sprite = spr_jl_Clouds_M, .depth = 400};

  void create() override { setOff(4, 10); }
};

const ObjectTypes<obj_jl_lvl_deco_cloudSpawner, obj_jl_lvl_deco_cloudL, obj_jl_lvl_deco_cloudM> types;

}  // namespace

void obj_jl_lvl_deco_cloudSpawner::create() {
  alarm[0] = 0.1 * room_speed();
  alarm[1] = 0.1 * room_speed();
}

void obj_jl_lvl_deco_cloudSpawner::alarm0() {
  // The view's width serves as its right edge, which holds while the view starts at x 0.
  instance_create<obj_jl_lvl_deco_cloudL>(view_wview, 32);
  alarm[0] = stepsToNextCloud(cloudLTimer);
}

void obj_jl_lvl_deco_cloudSpawner::alarm1() {
  instance_create<obj_jl_lvl_deco_cloudM>(view_wview, 128);
  alarm[1] = stepsToNextCloud(cloudMTimer);
}

}  // namespace ixla
