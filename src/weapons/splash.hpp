#pragma once

namespace ixla {

class Instance;
class Runner;
class obj_par_Entity;
class obj_par_ShootableEnt;

// A blast reaches through walls, and does not touch decor. Its push fades with distance, but its damage does not.

/// The blast of the player's own rockets and mines: it pushes the player, and hurts every shootable entity in reach.
void friendlyBlast(const Instance& blast);
/// Kills the player on foot if it is in reach.
void blastPlayer(const Instance& blast);
/// Hurts every shootable entity in reach.
void blastEntities(const Instance& blast);
/// The sight and sound of a blast.
void showBlast(const Instance& blast);

/// Kills, and does not push.
void scr_splashDamageTurret(Runner& player, const Instance& blast);

// These push any victim, and can hurt only a shootable one.

void scr_splashDamage2(obj_par_Entity& victim, const Instance& blast, bool doDamage);
void scr_splashDamagePLSM(obj_par_Entity& victim, const Instance& blast, bool doDamage);
/// It reaches only a victim whose origin is within its radius.
void scr_splashDamage(obj_par_Entity& victim, const Instance& blast);

// These push only a victim that has `splashMove`.

void scr_splashDamageEnemy2(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage);
void scr_splashDamageEnemyPLSM(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage);
/// It reaches only a victim whose origin is within its radius.
void scr_splashDamageEnemy(obj_par_ShootableEnt& victim, const Instance& blast, bool doDamage);

}  // namespace ixla
