#include "weapons/blitz.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"
#include "weapons/damage.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

constexpr Lightning::Kind blitz{.range = 48,
                                .jitter = 16,
                                .hopCount = 3,
                                .hop_time = 0.015,
                                .lightCol1 = make_colour_rgb(192, 192, 255),
                                .lightCol2 = make_colour_rgb(142, 142, 205)};
constexpr double laterHopTime = 0.05;  // seconds
constexpr double dmgOut = 3;
/// How far from a target's origin it may land.
constexpr int scatter = 4;

/// It stays on a target that is still the nearest, without hurting it again. The first target gives it all its hops
/// back.
void jumpOnto(obj_fx_bullet_blitzInit& chain, obj_par_ShootableEnt& target) {
  if (&target == chain.prevTarget.get()) return;
  const Point landing = scattered({target.x, target.y}, scatter, scatter);
  chain.x = landing.x;
  chain.y = landing.y;
  scr_damageEnemy(target, dmgOut, Knock::yes);
  if (!chain.hitTarget) chain.hopCount = blitz.hopCount;
  chain.hitTarget = true;
  chain.prevTarget = target;
}

const ObjectTypes<obj_fx_bullet_blitzInit> types;

}  // namespace

obj_fx_bullet_blitzInit::obj_fx_bullet_blitzInit() : Object(blitz) {}

void obj_fx_bullet_blitzInit::create() {
  Parent::create();
  ++global.fireCount;
}

void obj_fx_bullet_blitzInit::collisions() { on_collision<obj_par_shootableDeco>(scr_hitShootableDeco); }

void obj_fx_bullet_blitzInit::hop() { scr_fx_bullet_blitzHop(*this); }

void scr_fx_bullet_blitzHop(obj_fx_bullet_blitzInit& chain) {
  chain.beginHop();
  if (chain.collision_circle<obj_par_ShootableEnt>(chain.x, chain.y, blitz.range, false)) {
    jumpOnto(chain, *instance_nearest<obj_par_ShootableEnt>(chain.x, chain.y));
  } else {
    chain.jumpForward();
  }
  chain.hop_time = laterHopTime;
  chain.endHop();
}

}  // namespace ixla
