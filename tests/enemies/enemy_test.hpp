#pragma once

#include <string_view>

#include "support/game_test.hpp"
#include "weapons/damage.hpp"

namespace ixla {

/// An arena with the player at x = 400. Enemies are named as rooms name them.
class EnemyTest : public GameTest {
 protected:
  void SetUp() override { arena(); }
  void startOver() {
    relaunch();
    arena();
  }

  static Instance& spawn(std::string_view name, double x, double y) {
    return instance_create(x, y, *engine::find_type(name));
  }
  static void hurt(Instance& enemy, double damage) { scr_damageEnemy(*enemy.as<obj_par_ShootableEnt>(), damage); }
  /// A wall from the top of the room to the floor.
  static void wall(int left) { ground(left, 0, left + 16, floorY); }

  int stepsUntilDeath(int limit = 600) {
    return stepsUntil([] { return global.playerRespawning; }, limit);
  }
  int stepsUntilThereIs(std::string_view name, int limit = 600) {
    return stepsUntil([&] { return count(name) > 0; }, limit);
  }
};

}  // namespace ixla
