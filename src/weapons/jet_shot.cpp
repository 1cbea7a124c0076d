/*
 * Fires the jet's guns and settles what they hit. Each shot leaves its flight to RocketLike, which
 * calls strike() when that ends. The damage then goes through loseHitPoints() but not
 * scr_damageEnemy(), whose knock and counting differ.
 */
#include "weapons/jet_shot.hpp"

#include "core/global.hpp"
#include "player/jet.hpp"
#include "weapons/damage.hpp"
#include "weapons/rocket_like.hpp"

namespace ixla {
namespace {

class obj_fx_bulletJetShot : public Object<obj_fx_bulletJetShot, RocketLike> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletJetShot", .sprite = spr_fx_bullet_JetShot, .depth = 43};

  void create() override {
    Parent::create();
    ++global.fireCount;
    image_speed = 0;
    vx = vxMax;
  }

 private:
  static constexpr double vxMax = 12;
  static constexpr double dmgOut = 5;

  void strike(Instance* target) override {
    // The target is null at a wall or at the end of the fuse, and the shot then does no damage.
    // The cast holds because RocketLike looks for shootable entities by default.
    if (target) scr_damageEnemyJet(*target->as<obj_par_ShootableEnt>(), dmgOut);
  }
};

// Relies on the machine sizes standing in a row in BloodType.
bool isMachine(BloodType blood) { return blood >= MECH_S && blood <= MECH_L; }

const ObjectTypes<obj_fx_bulletJetShot> types;

}  // namespace

void scr_player_fireJetWeapon(obj_ixla_jet& jet) {
  for (const int gunY : {2, -8}) instance_create<obj_fx_bulletJetShot>(jet.x, jet.y + gunY);
  jet.reload_timer = -obj_ixla_jet::reloadPeriod;
  audio_play_sound_on(jet.s_emit, snd_ixla_shot_nail, false, 10);
}

void scr_damageEnemyJet(obj_par_ShootableEnt& victim, double dmg) {
  if (victim.hitCoolDown || !victim.active) return;
  ++global.hits;
  if (loseHitPoints(victim, dmg)) ++global.kills;
  if (isMachine(victim.bloodType)) bleed(victim);
}

}  // namespace ixla
