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
    if (state == State::waiting) {
      watchForPlayer();
    } else if (state == State::rising && y <= targetAltitudeY) {
      hover();
    }
    if (state == State::aloft && dropcount > 0 && x < dropZoneEndX) {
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
  enum class State { waiting, rising, aloft };

  // Places in the one room that it belongs to.
  static constexpr int triggerLineX = 1328;
  static constexpr int targetAltitudeY = 160;
  static constexpr int dropZoneEndX = 2640;

  static constexpr double maxX = 8;
  static constexpr double maxY = 2;
  static constexpr double react_time = 0.75;  ///< The least time between two mines, in seconds.

  void watchForPlayer() {
    const auto* player = instance_first<obj_ixla>();
    if (!player || player->bbox().right < triggerLineX) return;
    state = State::rising;
    motion_set(90, maxY);
  }

  void hover() {
    state = State::aloft;
    set_speed(0);
    alarm[0] = room_speed();
    instance_create<obj_fx_whiteIn>(0, 0);
  }

  void dropMines() {
    react_timer += delta_seconds();
    if (random(100) <= 60 || is_below(react_timer, react_time)) return;
    react_timer = 0;
    --dropcount;
    instance_create<obj_enemy_hoverMine>(x, y + 32);
  }

  State state = State::waiting;
  int dropcount = 4;
  double react_timer = 0;
};

const ObjectTypes<obj_lvlevent_00_enemyShipFly> types;

}  // namespace
}  // namespace ixla
