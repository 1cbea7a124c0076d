/*
 * Runs a shootable box that switches between closed and open on a timer, and lets out drones as it
 * opens. The drones are instances of their own that the box keeps no track of, so its end does not
 * end them. Both show their destruction from `onDestroy()`.
 */
#include "enemies/dispenser.hpp"

#include "effects/explosions.hpp"
#include "enemies/path_chaser.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"

namespace ixla {
namespace {

class obj_enemy_DispDrone : public Object<obj_enemy_DispDrone, FlyingBomb> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_DispDrone", .sprite = spr_enemy_Disp_Drone_fly, .depth = 45};

  obj_enemy_DispDrone() : Object(Hunt{.range = 400, .vxMax = 2.5, .aimHeight = 4, .react_time = 2}) {
    image_speed = 0.5F;
  }

  void onDestroy() override {
    deathFlash({x, y}, Flash::small, Blood::machine);
    explodeAt({x, y});
    spillBlood({x, y}, Blood::machine, 8);
  }
};

/// Lets out drones at every second check that finds the player near, however many are flying already.
class obj_enemy_droneDispenser : public Object<obj_enemy_droneDispenser, Unmoved<obj_par_ShootableEnt>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_droneDispenser", .sprite = spr_enemy_Disp_closed, .depth = 58};

  void create() override {
    image_speed = 0;
    myHP = 25;
    // Drawn once, so each dispenser keeps a rhythm of its own.
    react_timer.period = random_range(2, 4);
  }

  void step() override {
    if (!react_timer.tick()) return;
    if (state == OPEN) {
      // Closing does not depend on the player. With a period of 3 seconds and the player near
      // throughout, drones come after 3, 9 and 15 seconds.
      state = CLOSED;
    } else if (is_below(distanceToPlayer(*this), noticeRange)) {
      state = OPEN;
      for (int i = 0; i < dropCount; ++i) instance_create<obj_enemy_DispDrone>(x, y);
    }
  }

  void draw() override {
    // The sprite is derived from `state` at each draw, so `step()` has only the state to change.
    sprite_index = state == OPEN ? spr_enemy_Disp_opened : spr_enemy_Disp_closed;
    draw_self();
  }

  void onDestroy() override {
    instance_create<obj_enemy_Disp_Broke>(x, y);
    deathFlash({x, y}, Flash::medium, Blood::machine);
    blowApart({x, y});
  }

 private:
  enum State { CLOSED = 10, OPEN = 20 };

  static constexpr double noticeRange = 250;
  static constexpr int dropCount = 3;

  State state = CLOSED;
  Timer react_timer;
};

const ObjectTypes<obj_enemy_Disp_Broke, obj_enemy_DispDrone, obj_enemy_droneDispenser> types;

}  // namespace
}  // namespace ixla
