#pragma once

namespace ixla {

class obj_ixla_jet;
class obj_par_ShootableEnt;

/// Fires a pair of shots straight ahead.
void scr_player_fireJetWeapon(obj_ixla_jet& jet);

/// A hit by the jet. It starts no cool-down, so both shots of a pair count, and only machines show it.
void scr_damageEnemyJet(obj_par_ShootableEnt& victim, double dmg);

}  // namespace ixla
