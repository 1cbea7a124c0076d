#include "enemies/mine_glow.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_enemy_hoverMineGlow> types;

}  // namespace
}  // namespace ixla
