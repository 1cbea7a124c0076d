/*
 * Sets up the boss with its two backgrounds. The centre is a HiveMouth that stays shut until
 * wake() sets alive, because the parent's step, which drives the mouth, is skipped before that.
 * Waking also starts alarm 0, which goes on to distort the view at intervals. Each spit creates a
 * spawn at the centre, and destruction brings up the level's completion.
 */
#include "core/global.hpp"
#include "effects/explosions.hpp"
#include "enemies/hive_mouth.hpp"
#include "enemies/large_hive_spawn.hpp"
#include "enemies/remains.hpp"
#include "interface/level_complete.hpp"

namespace ixla {
namespace {

/// The boss of the caves. It sleeps, healing at once, until the player comes down to it; its death wins the stage.
class obj_enemy_largeHiveCenter : public Object<obj_enemy_largeHiveCenter, HiveMouth> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_largeHiveCenter", .sprite = spr_enemy_largeHiveCenter_cl, .depth = 58};

  obj_enemy_largeHiveCenter()
      : Object(Sprites{.closed = spr_enemy_largeHiveCenter_cl,
                       .opening = spr_enemy_largeHiveCenter_openUp,
                       .open = spr_enemy_largeHiveCenter_open,
                       .spitting = spr_enemy_largeHiveCenter_spit,
                       .closing = spr_enemy_largeHiveCenter_clDown}) {
    myHP = fullHP;
  }

  void alarm0() override {
    // An alarm runs out once, so it is set again here to repeat the distortion every 2 to 6
    // seconds.
    alarm[0] = room_speed() * random_range(2, 6);
    distortView();
  }

  void step() override {
    if (alive) return Parent::step();
    // Refilled in every sleeping step, so damage cannot add up before the fight.
    myHP = fullHP;
    // y grows downwards: a player at 209 has come past chamberTop, one at 200 has not.
    if (global.pY > chamberTop) wake();
  }

  void onDestroy() override {
    instance_create<obj_fx_xplosionBig>(x, y);
    instance_create<obj_ui_LvLComplete>(0, 0);
  }

 private:
  static constexpr double fullHP = 250;
  static constexpr double chamberTop = 208;

  void wake() {
    alive = true;
    global.shake += 50;
    alarm[0] = room_speed() * random_range(1, 2);
  }

  void spit() override {
    spillBlood({x, y}, Blood::red, 20);
    instance_create<obj_enemy_largeHiveSpawn>(x, y);
  }

  bool alive = false;
};

struct obj_enemy_largeHiveBG : Object<obj_enemy_largeHiveBG> {
  static constexpr ObjectInfo info{.name = "obj_enemy_largeHiveBG", .sprite = spr_enemy_largeHiveBG, .depth = 59};
};

/// The far side of the dead hive, from which the next stage begins.
struct obj_enemy_largeHiveBG_back : Object<obj_enemy_largeHiveBG_back> {
  static constexpr ObjectInfo info{
      .name = "obj_enemy_largeHiveBG_back", .sprite = spr_enemy_largeHiveBG_back, .depth = 59};

  void create() override { spillBlood({x, y}, Blood::red, 30); }
};

const ObjectTypes<obj_enemy_largeHiveCenter, obj_enemy_largeHiveBG, obj_enemy_largeHiveBG_back> types;

}  // namespace
}  // namespace ixla
