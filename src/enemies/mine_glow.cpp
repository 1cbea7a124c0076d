#include "enemies/mine_glow.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_enemy_hoverMineGlow> types;

}  // namespace

void obj_enemy_hoverMineGlow::create() {
  image_speed = 0.05F;
  image_index = irandom_range(0, 3);
  image_alpha = 0.65F;
}

}  // namespace ixla
