
/*
 * Sets up still or looping pieces of scenery and one hatch that moves by itself. The hatch goes
 * round a cycle: `rest()` shows a still sprite and sets alarm 0, the alarm plays the movement, and
 * the end of that animation flips `isOpen` and rests again. No piece looks at another or at the
 * player.
 */
#include "core/animation.hpp"

namespace ixla {
namespace {

// The parts of a great machine. They are scenery: none of them fights or can be hurt.

struct obj_enemy_boss_sorg_main : Object<obj_enemy_boss_sorg_main> {
  static constexpr ObjectInfo info{.name = "obj_enemy_boss_sorg_main", .sprite = spr_enemy_boss_sorg_main, .depth = 58};
};

struct obj_enemy_boss_sorg_main_broke : Object<obj_enemy_boss_sorg_main_broke> {
  static constexpr ObjectInfo info{
      .name = "obj_enemy_boss_sorg_main_broke", .sprite = spr_enemy_boss_sorg_broke, .depth = 58};
};

struct obj_enemy_boss_sorg_bat : Object<obj_enemy_boss_sorg_bat> {
  static constexpr ObjectInfo info{.name = "obj_enemy_boss_sorg_bat", .sprite = spr_enemy_boss_sorg_bat, .depth = 90};

  void create() override { image_speed = 0.1F; }
};

struct obj_enemy_boss_sorg_tg : Object<obj_enemy_boss_sorg_tg> {
  static constexpr ObjectInfo info{
      .name = "obj_enemy_boss_sorg_tg", .sprite = spr_enemy_boss_sorg_tg_closed, .depth = 59};

  void create() override { image_speed = 0; }
};

struct obj_enemy_boss_sorg_lg : Object<obj_enemy_boss_sorg_lg> {
  static constexpr ObjectInfo info{
      .name = "obj_enemy_boss_sorg_lg", .sprite = spr_enemy_boss_sorg_lg_closed, .depth = 59};

  void create() override { image_speed = 0; }
};

/// A hatch that opens and closes, with a rest in between.
class obj_enemy_boss_sorg_center : public Object<obj_enemy_boss_sorg_center> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_boss_sorg_center", .sprite = spr_enemy_boss_sorg_center_closed, .depth = 59};

  void create() override { rest(); }

  void alarm0() override {
    showAnimation(*this, spr_enemy_boss_sorg_center_openup, isOpen ? -0.1 : 0.1);
    // Closing runs the same frames backwards, so it has to begin at index 3; from 0 it would wrap
    // round at once.
    image_index = isOpen ? 3 : 0;
  }

  void animationEnd() override {
    // Without this check, the end of a resting sprite's animation would flip the hatch with no
    // movement shown.
    if (sprite_index != spr_enemy_boss_sorg_center_openup) return;
    isOpen = !isOpen;
    rest();
  }

 private:
  void rest() {
    startAnimation(*this, isOpen ? spr_enemy_boss_sorg_center_open : spr_enemy_boss_sorg_center_closed, 0);
    // One to two seconds, drawn anew for each rest: 60 to 120 steps at a room speed of 60.
    alarm[0] = room_speed() * random_range(1, 2);
  }

  bool isOpen = false;
};

const ObjectTypes<obj_enemy_boss_sorg_main, obj_enemy_boss_sorg_main_broke, obj_enemy_boss_sorg_bat,
                  obj_enemy_boss_sorg_tg, obj_enemy_boss_sorg_lg, obj_enemy_boss_sorg_center>
    types;

}  // namespace
}  // namespace ixla
