/*
 * Tosses a leaf up at a random size and slant, then lets it fall and fade.
 */
#include "effects/leaves.hpp"

#include "effects/fading.hpp"

namespace ixla {
namespace {

constexpr double weight = 0.5;

const ObjectTypes<obj_fx_Weed_FG_part, obj_fx_Weed_BG_part> types;

}  // namespace

void Leaf::create() {
  image_xscale = random_range(0.5, 1);
  image_yscale = random_range(0.5, 1.5);
  image_angle = random_range(-45, 45);
  set_vspeed(-random_range(2, 4));
  set_hspeed(random_range(-2, 2));
}

void Leaf::step() {
  // A leaf thrown up at 3 stops rising after 6 steps, and has faded after about 20.
  set_vspeed(vspeed() + weight);
  fadeAway(*this, 0.05);
}

}  // namespace ixla
