#include "core/timer.hpp"
#include "effects/screen_fades.hpp"
#include "enemies/hover_mine.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// The enemy ship rises behind the rooftops as the player comes by, hangs for a second and flies off, dropping mines.
class obj_lvlevent_00_enemyShipFly : public Object<obj_lvlevent_00_enemyShipFly> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_lvlevent_00_enemyShipFly", .sprite = spr_jl_enemy_ship_idle, .depth = 90};

  void create() override { image_speed = 0; }
  void step() override {
    if (!triggerHit) {
      watchForPlayer();
    } else if (!altitudeReached && y <= targetAltitudeY) {
      hover();
    }
    if (altitudeReached && dropcount > 0 && x < dropZoneEndX) {
      dropMines();
    } else if (bbox().left >= room_width()) {
      instance_destroy();
    }
  }
  void alarm0() override {
    motion_set(0, maxX);
    image_angle = 315;
  }

 private:
  // Places in the one room that it belongs to.
  static constexpr int triggerLineX = 1328;
  static constexpr int targetAltitudeY = 160;
  static constexpr int dropZoneEndX = 2640;

  static constexpr double maxX = 8;
  static constexpr double maxY = 2;
  static constexpr double react_time = 0.75;  ///< The least time between two mines, in seconds.
  static constexpr double holdChance = 60;    ///< In a hundred, that a mine that is due waits another step.

  void watchForPlayer() {
    const auto* player = instance_first<obj_ixla>();
    if (!player || player->bbox().right < triggerLineX) return;
    triggerHit = true;
    motion_set(90, maxY);
  }

  void hover() {
    altitudeReached = true;
    set_speed(0);
    alarm[0] = room_speed();
    instance_create<obj_fx_whiteIn>(0, 0);
  }

  void dropMines() {
    react_timer.count();
    if (random(100) <= holdChance || !react_timer.restartIfDue()) return;
    --dropcount;
    instance_create<obj_enemy_hoverMine>(x, y + 32);
  }

  bool triggerHit = false;
  bool altitudeReached = false;
  int dropcount = 4;
  Timer react_timer{react_time};
};

const ObjectTypes<obj_lvlevent_00_enemyShipFly> types;

}  // namespace
}  // namespace ixla
