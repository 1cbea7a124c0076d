/*
 * Applies a blast to what lies around it, as a push, as damage, or both. The variants, apart from
 * the one that kills the player, differ only in the radii, force and damage they hand to one
 * shared routine, which tests reach, then pushes, then hurts. A push only adds to the victim's
 * velocity, so several blasts in one step add up.
 */
#include "weapons/splash.hpp"

#include "effects/explosions.hpp"
#include "effects/screen_shake.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"
#include "weapons/damage.hpp"

namespace ixla {
namespace {

struct Splash {
  double BLAST_RADIUS = 48;
  double BOOST_RADIUS = 64;    ///< Where the push has fallen to nothing.
  double BLAST_FORCE = 0.064;  ///< The push for each pixel that the victim is nearer than that.
  double damage = 10;
  bool needsOrigin = false;  ///< Whether the victim's origin must be within the radius, and not just its box.
};

constexpr double deadlyRadius = 32;

void splash(obj_par_Entity& victim, const Instance& blast, const Splash& kind, bool doPush, bool doDamage) {
  const double distance = point_distance(blast.x, blast.y, victim.x, victim.y);
  const bool reached = kind.needsOrigin ? is_below(distance, kind.BLAST_RADIUS)
                                        : victim.touches_circle({blast.x, blast.y}, kind.BLAST_RADIUS, false);
  if (!reached) return;
  // A victim exactly on the blast has no direction to be pushed in, and `distance` could not
  // divide; it still takes the damage.
  if (doPush && distance > 0) {
    // With the default values, a victim 24 pixels away gets (64 - 24) * 0.064 = 2.56, and one 40
    // pixels away gets 1.536.
    const double push = (kind.BOOST_RADIUS - distance) * kind.BLAST_FORCE;
    // Dividing by the distance leaves a direction of length 1, so `push` alone sets the speed
    // gained.
    victim.vx += (victim.x - blast.x) / distance * push;
    victim.vy += (victim.y - blast.y) / distance * push;
  }
  if (auto* shootable = victim.as<obj_par_ShootableEnt>(); shootable && doDamage) {
    scr_damageEnemy(*shootable, kind.damage);
  }
}

}  // namespace

void friendlyBlast(const Instance& blast) {
  for (auto& player : with<obj_ixla>()) scr_splashDamage2(player, blast, false);
  blastEntities(blast);
}

void blastPlayer(const Instance& blast) {
  for (auto& player : with<obj_ixla>()) scr_splashDamageTurret(player, blast);
}

void blastEntities(const Instance& blast) {
  for (auto& victim : with<obj_par_ShootableEnt>()) scr_splashDamageEnemy2(victim, blast, true);
}

void showBlast(const Instance& blast) {
  explodeAt({blast.x, blast.y});
  instance_create<obj_screenShake>(0, 0);
}

void scr_splashDamageTurret(Runner& player, const Instance& blast) {
  if (player.touches_circle({blast.x, blast.y}, deadlyRadius, false)) scr_player_hitHazard(player);
}

void scr_splashDamage2(obj_par_Entity& victim, const Instance& blast, bool doDamage) {
  // Half as strong again as the default: at 24 pixels the push is 40 * 0.096 = 3.84.
  splash(victim, blast, {.BLAST_FORCE = 0.096}, true, doDamage);
}

void scr_splashDamagePLSM(obj_par_Entity& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.BLAST_RADIUS = 24, .BOOST_RADIUS = 32, .BLAST_FORCE = 0.032, .damage = 2}, true, doDamage);
}

void scr_splashDamage(obj_par_Entity& victim, const Instance& blast) {
  splash(victim, blast, {.needsOrigin = true}, true, false);
}

void scr_splashDamageEnemy2(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {}, victim.splashMove, doDamage);
}

void scr_splashDamageEnemyPLSM(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.BLAST_RADIUS = 16, .BOOST_RADIUS = 24, .damage = 2}, victim.splashMove, doDamage);
}

void scr_splashDamageEnemy(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.needsOrigin = true}, victim.splashMove, doDamage);
}

}  // namespace ixla
