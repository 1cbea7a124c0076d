#pragma once

#include "world/entity.hpp"

namespace ixla {

/// Kicks are counted apart from all other hits.
enum class HitSource { shot, kick };
/// After a hit that knocks, the victim ignores hits for a tenth of a second.
enum class Knock { no, yes };

/// The one way in which a hit reaches a shootable entity.
void scr_damageEnemy(obj_par_ShootableEnt& victim, double dmg, Knock knock = Knock::no,
                     HitSource source = HitSource::shot);

/// Lowers the hit points, and ends a victim that has none left. Tells whether this blow took the last of them.
bool loseHitPoints(obj_par_ShootableEnt& victim, double dmg);
/// Splashes the victim's kind of blood.
void bleed(const obj_par_ShootableEnt& victim);

}  // namespace ixla
