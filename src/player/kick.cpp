#include "player/kick.hpp"

#include "core/debug.hpp"
#include "weapons/damage.hpp"

namespace ixla {
namespace {

constexpr double kickDamage = 5;

// From the player's origin.
constexpr int nearEdge = 5;
constexpr int farEdge = 30;
constexpr int topEdge = -1;
constexpr int bottomEdge = 8;

const ObjectTypes<obj_ixla_AttHitBox> types;

}  // namespace

Box obj_ixla_AttHitBox::area() const {
  const int heel = round(x) + nearEdge * facing;
  const int toe = round(x) + farEdge * facing;
  return {std::min(heel, toe), round(y) + topEdge, std::max(heel, toe), round(y) + bottomEdge};
}

void obj_ixla_AttHitBox::endStep() {
  for (auto& deco : with<obj_par_shootableDeco>()) {
    if (deco.bbox().overlaps(area())) deco.hit = true;
  }
  for (auto& victim : with<obj_par_ShootableEnt>()) {
    if (victim.bbox().overlaps(area())) scr_damageEnemy(victim, kickDamage, Knock::yes, HitSource::kick);
  }
}

void obj_ixla_AttHitBox::draw() { drawDebugBox(area()); }

}  // namespace ixla
