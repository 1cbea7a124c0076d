#pragma once

#include "core/timer.hpp"
#include "enemies/voice.hpp"
#include "enemies/walker.hpp"

namespace ixla {

/// What the large hive spits out: it runs at a player at its own height, jumps ledges and slaps on the move.
class obj_enemy_largeHiveSpawn : public Object<obj_enemy_largeHiveSpawn, Walker> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_largeHiveSpawn",
                                   .sprite = spr_enemy_largeHiveSpawn_idle,
                                   .mask = spr_enemy_largeHiveSpawn_idle,
                                   .depth = 41};

  obj_enemy_largeHiveSpawn() : Object(Legs{.followSlopes = true}) {}

  void create() override;
  void alarm0() override;
  void step() override;
  void draw() override;
  void animationEnd() override { attacking = false; }
  void onDestroy() override;

 private:
  enum State { IDLE = 10, MOVE, JUMP = 13 };

  void react();
  void run();
  void chase();
  void jump();
  void slap();
  bool meetWall() override;
  void chooseAnimation();

  State state = IDLE;
  bool attacking = false;
  bool hasjumped = false;
  Timer react_timer;
  Timer turn_timer;
  Voice voice{128, 360};
};

}  // namespace ixla
