/*
 * Works out the strip that a kick covers and, at the end of the step, marks the shootable scenery
 * in it as hit and damages the enemies there.
 */
#include "player/kick.hpp"

#include "core/debug.hpp"
#include "weapons/damage.hpp"
#include "weapons/shootable_deco.hpp"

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
  // Facing mirrors the strip, and min and max keep left below right. At x 100 it spans 105 to 130
  // facing right and 70 to 95 facing left.
  const int bboxleft = round(x) + std::min(nearEdge * facing, farEdge * facing);
  const int bboxright = round(x) + std::max(nearEdge * facing, farEdge * facing);
  const int bboxtop = round(y) + topEdge;
  const int bboxbottom = round(y) + bottomEdge;
  return {bboxleft, bboxtop, bboxright, bboxbottom};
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
