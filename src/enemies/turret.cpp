/*
 * Runs a turret whose `direction` is the angle of its barrel. Each step with a player on foot
 * looks first, then turns, then compares the barrel with the line of sight just measured; `draw`
 * picks the base from the result.
 */
#include "core/debug.hpp"
#include "core/maths.hpp"
#include "core/timer.hpp"
#include "enemies/dispenser.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "player/ixla.hpp"
#include "weapons/rockets.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// Swings its barrel towards a player that it can see, and fires rockets once it is lined up.
class obj_enemy_DispTurret : public Object<obj_enemy_DispTurret, Unmoved<obj_par_ShootableEnt>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_DispTurret", .sprite = spr_enemy_Disp_turret, .depth = 58};

  void create() override {
    image_speed = 0;
    myHP = 25;
    reload_timer.period = random_range(0.8, 1.2);
    set_direction(270);
  }

  void step() override {
    // Counting before the early returns lets it reload while it sees nobody.
    reload_timer.count();
    const auto* player = instance_first<obj_ixla>();
    if (!player) return;
    onTarget = false;
    if (!sight.seesPlayer(*this)) return;
    scr_graduallyTurn(this, player, turnRate, 1);
    // `angle_difference` copes with the wrap at 360: a barrel at 358 and a player at 2 are 4
    // degrees apart, which is within tolerance.
    onTarget = is_below(abs(angle_difference(direction(), sight.direction())), aimTolerance);
    if (onTarget && reload_timer.restartIfDue()) instance_create<obj_fx_turretRox>(x, y).targetDir = sight.direction();
  }

  void draw() override {
    draw_sprite(onTarget ? spr_enemy_Disp_closed : spr_enemy_Disp_rdy, 0, x, y);
    // At the starting direction of 270 the angle is 360, so the sprite is drawn unrotated.
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, direction() + 90, c_white, 1);
    drawDebugBox(bbox());
    sight.drawDebug(*this);
  }

  void onDestroy() override {
    instance_create<obj_enemy_Disp_Broke>(x, y);
    blowApart({x, y});
  }

 private:
  static constexpr double aimTolerance = 5;  ///< Degrees.
  static constexpr double turnRate = 16;     ///< Tens of degrees a second.

  bool onTarget = false;
  SightLine sight;
  Timer reload_timer;
};

const ObjectTypes<obj_enemy_DispTurret> types;

}  // namespace
}  // namespace ixla
