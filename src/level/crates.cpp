/*
 * Defines props that do their work as they are destroyed: explosives deal a blast, and crates
 * spill coins. Because the effects sit in onDestroy(), they do not depend on what called for the
 * destruction. The coins are thrown up at random and slowed step by step.
 */
#include "core/maths.hpp"
#include "effects/puffs.hpp"
#include "weapons/shootable_deco.hpp"
#include "weapons/splash.hpp"
#include "world/entity.hpp"

namespace ixla {
namespace {

/// Blows up at the first shot, killing the player as readily as enemies. It does not set off its neighbours.
class Explosive : public obj_par_shootableDeco {
 public:
  void create() override {
    image_index = irandom_range(0, 1);
    image_speed = 0;
  }
  void onDestroy() override {
    blastPlayer(*this);
    blastEntities(*this);
    showBlast(*this);
  }

 private:
  // Only asks for the destruction; the blast itself follows from onDestroy().
  void onShot() override { instance_destroy(); }
};

struct obj_ent_crateSmall : Object<obj_ent_crateSmall, Explosive> {
  static constexpr ObjectInfo info{.name = "obj_ent_crateSmall", .sprite = spr_ent_crateSmall, .depth = 45};
};

struct obj_ent_expBarrel : Object<obj_ent_expBarrel, Explosive> {
  static constexpr ObjectInfo info{.name = "obj_ent_expBarrel", .sprite = spr_ent_expBarrel, .depth = 45};
};

struct obj_ent_coin : Object<obj_ent_coin, obj_par_Entity> {
  static constexpr ObjectInfo info{.name = "obj_ent_coin", .sprite = spr_ent_coin, .depth = 1};
  static constexpr double vyMax = 10;
  static constexpr double pull = 0.5;
  static constexpr double drag = 0.05;

  void create() override {
    Parent::create();
    image_speed = 0.25F;
    // Either left or right, so no coin goes straight up.
    vx = choose({-2, 2});
    vy = -random_range(3, 6);
  }
  void step() override {
    if (!onGround) vy = scr_Approach(vy, vyMax, pull);
    // Sideways speed fades in the air as well as on the ground: 2 at 0.05 a step is used up in 40
    // steps.
    vx = scr_Approach(vx, 0, drag);
  }
};

/// Spills coins when it is destroyed.
struct obj_par_Crate : Object<obj_par_Crate> {
  static constexpr ObjectInfo info{.name = "obj_par_Crate", .sprite = spr_core};

  void onDestroy() override {
    instance_create<obj_fx_poof>(x + 8, y + 8);
    const double coins = random_range(4, 8);
    // The bound is a fraction and rounds up in effect: 4.3 gives 5 coins. The count therefore runs
    // from 4 to 8.
    for (int coin = 0; coin < coins; ++coin) instance_create<obj_ent_coin>(x + 8, y + 8);
  }
};

const ObjectTypes<obj_ent_crateSmall, obj_ent_expBarrel, obj_ent_coin, obj_par_Crate> types;

}  // namespace
}  // namespace ixla
