#include "weapons/splash.hpp"

#include "player/death.hpp"
#include "player/ixla.hpp"
#include "weapons/damage.hpp"

namespace ixla {
namespace {

struct Splash {
  double blastRadius = 48;
  double boostRadius = 64;    ///< Where the push has fallen to nothing.
  double blastForce = 0.064;  ///< The push for each pixel that the victim is nearer than that.
  double damage = 10;
  bool needsOrigin = false;  ///< Whether the victim's origin must be within the radius, and not just its box.
};

constexpr double deadlyRadius = 32;

void splash(obj_par_Entity& victim, const Instance& blast, const Splash& kind, bool doPush, bool doDamage) {
  const double distance = point_distance(blast.x, blast.y, victim.x, victim.y);
  const bool reached = kind.needsOrigin ? is_below(distance, kind.blastRadius)
                                        : victim.touches_circle({blast.x, blast.y}, kind.blastRadius, false);
  if (!reached) return;
  if (doPush && distance > 0) {
    const double push = (kind.boostRadius - distance) * kind.blastForce;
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

void scr_splashDamageTurret(Runner& player, const Instance& blast) {
  if (player.touches_circle({blast.x, blast.y}, deadlyRadius, false)) scr_player_hitHazard(player);
}

void scr_splashDamage2(obj_par_Entity& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.blastForce = 0.096}, true, doDamage);
}

void scr_splashDamagePLSM(obj_par_Entity& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.blastRadius = 24, .boostRadius = 32, .blastForce = 0.032, .damage = 2}, true, doDamage);
}

void scr_splashDamage(obj_par_Entity& victim, const Instance& blast) {
  splash(victim, blast, {.needsOrigin = true}, true, false);
}

void scr_splashDamageEnemy2(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {}, victim.splashMove, doDamage);
}

void scr_splashDamageEnemyPLSM(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.blastRadius = 16, .boostRadius = 24, .damage = 2}, victim.splashMove, doDamage);
}

void scr_splashDamageEnemy(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage) {
  splash(victim, blast, {.needsOrigin = true}, victim.splashMove, doDamage);
}

}  // namespace ixla
