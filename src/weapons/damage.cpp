/*
 * Settles hits on shootable entities. A hit that gets past the cool-down is counted, costs hit
 * points and draws blood, in that order, and it draws blood even if it has just ended the victim.
 * The return value of loseHitPoints() marks the killing blow, which lets callers count a kill
 * once.
 */
#include "weapons/damage.hpp"

#include "core/global.hpp"
#include "effects/explosions.hpp"
#include "effects/particles.hpp"

namespace ixla {
namespace {

constexpr double coolDownTime = 0.1;  // seconds

}  // namespace

void scr_damageEnemy(obj_par_ShootableEnt& victim, double dmg, Knock knock, HitSource source) {
  if (victim.hitCoolDown) return;
  ++(source == HitSource::kick ? global.kickHits : global.hits);
  victim.gotHit = true;
  if (knock == Knock::yes) {
    victim.hitCoolDown = true;
    victim.alarm[11] = room_speed() * coolDownTime;
  }
  if (loseHitPoints(victim, dmg) && !victim.isDeco) ++global.kills;
  bleed(victim);
}

bool loseHitPoints(obj_par_ShootableEnt& victim, double dmg) {
  // Noted before the blow, since a victim without destroyMe can be hit again below zero. From 3
  // hit points a blow of 5 leaves -2 and returns true; the next leaves -7 and returns false.
  const bool wasAlive = is_above(victim.myHP, 0);
  victim.myHP -= dmg;
  if (is_above(victim.myHP, 0)) return false;
  if (victim.destroyMe) victim.instance_destroy();
  return wasAlive;
}

void bleed(const obj_par_ShootableEnt& victim) {
  const auto burst = [&](const ParticleType& type, int count) { burstParticles(victim.x, victim.y, type, count); };
  // Each size splashes twice as much as the one below it.
  const auto amountFrom = [&](BloodType smallest) { return 4 << (victim.bloodType - smallest); };
  switch (victim.bloodType) {
    case ORGA_R_S:
    case ORGA_R_M:
    case ORGA_R_L: burst(fx_blood, amountFrom(ORGA_R_S)); break;
    case ORGA_G_S:
    case ORGA_G_M:
    case ORGA_G_L: burst(fx_bloodG, amountFrom(ORGA_G_S)); break;
    case MECH_S:
      burst(fx_sparks, 4);
      burst(fx_bloodB, 4);
      break;
    case MECH_M:
    case MECH_L:
      burst(fx_chunks, amountFrom(MECH_S));
      burst(fx_bloodB, 8);
      explodeNear({victim.x, victim.y}, 16);
      break;
  }
}

}  // namespace ixla
