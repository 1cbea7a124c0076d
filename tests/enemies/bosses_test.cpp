/*
 * Plays out the fights with the large hive and the big ship, from waking or arrival to the end of
 * the stage. The hive tests steer the player's height or room and watch its health, spawn and
 * sounds; the ship tests share a fixture that puts the ship into an emptied jet level. Damage goes
 * in through hurt or scr_damageEnemyJet, and the steps between hits matter, as a hive at rest
 * heals and a ship still arriving takes no harm.
 */
#include "level/portals.hpp"
#include "player/jet.hpp"
#include "support/game_test.hpp"
#include "weapons/jet_shot.hpp"

namespace ixla {
namespace {

using LargeHive = ArenaTest;

TEST_F(LargeHive, HealsUntilThePlayerComesDownThenSpitsUntilItsDeathWinsTheStage) {
  ground(368, 160, 432, 176);
  play("move obj_ixla 400 154; step 1");
  Instance& hive = spawn("obj_enemy_largeHiveCenter", 900, 288);
  for (int i = 0; i < 3; ++i) {
    hurt(hive, 200);
    // The hive has 250 hit points, so the second hit of 200 would kill it if it did not heal in
    // between.
    step(100);
  }
  ASSERT_EQ(count("obj_enemy_largeHiveCenter"), 1);
  EXPECT_EQ(count("obj_enemy_largeHiveSpawn"), 0);

  play("move obj_ixla 400 394");
  EXPECT_NE(stepsUntilThereIs("obj_fx_distortionBlob", 125), -1);
  EXPECT_NE(stepsUntil([] { return count("obj_enemy_largeHiveSpawn") == 2; }), -1);
  // 249 and 1 make exactly 250, so the last point kills only if the awake hive heals nothing
  // during the step between.
  hurt(hive, 249);
  step();
  hurt(hive, 1);
  EXPECT_EQ(count("obj_ui_LvLComplete"), 1);
}

TEST_F(LargeHive, DoesNotWakeOnThePlayersHeightInTheRoomBefore) {
  PortalLink{.directionOut = 1, .goToRoom = gs01_hiveCenter, .exitSpawnToX = 48, .exitSpawnToY = 80}.carry(player());
  step(3);
  ASSERT_EQ(room(), gs01_hiveCenter);
  Instance& hive = first("obj_enemy_largeHiveCenter");
  hurt(hive, 200);
  step();
  // The hit left 50 of 250, and one step brought all of it back, which only a hive still at rest
  // does.
  EXPECT_EQ(hive.as<obj_par_ShootableEnt>()->myHP, 250);
}

TEST_F(LargeHive, LeavingItsRoomSilencesItsSpawnAndDoesNotEndTheStage) {
  spawn("obj_enemy_largeHiveCenter", 900, 288);
  spawn("obj_enemy_largeHiveSpawn", 560, 380);
  // The cry must be heard first, or the silence checked below would prove nothing.
  ASSERT_NE(stepsUntil([] { return audio_is_playing(snd_enemy_kadaver_rage); }), -1);
  play("room gs01_topLeft; step 1");
  EXPECT_FALSE(audio_is_playing(snd_enemy_kadaver_rage));
  EXPECT_EQ(count("obj_enemy_largeHiveCenter"), 0);
  EXPECT_EQ(count("obj_ui_LvLComplete"), 0);
}

class Ship : public ArenaTest {
 protected:
  // The level's own jet is removed, so a test that needs one creates it where it wants it.
  Ship() {
    play("room jl_0_0; clear; remove obj_ixla_jet");
    ship = spawn("obj_enemy_VertiShipBig", 800, 288).as<obj_par_ShootableEnt>();
  }

  Handle<obj_par_ShootableEnt> ship;
};

TEST_F(Ship, RacesInThenSwingsWhileMinesCrossTheView) {
  global.pX = global.pY = -1000;   // Mines would circle the place where the jet was last seen.
  scr_damageEnemyJet(*ship, 400);  // Wasted, as it has not arrived yet.
  EXPECT_NEAR(stepsUntil([&] { return ship->active; }), 120 + 23, 1);
  EXPECT_EQ(ship->x, 784);
  // y grows downwards, so the highest point is the smallest y.
  float highest = ship->y;
  float lowest = ship->y;
  for (int i = 0; i < 600; ++i, step()) {
    highest = std::min(highest, ship->y);
    lowest = std::max(lowest, ship->y);
  }
  EXPECT_EQ(highest, 90);
  EXPECT_EQ(lowest, 423);
  ASSERT_GT(count("obj_enemy_hoverMine_s"), 0);
  EXPECT_LE(count("obj_enemy_hoverMine_s"), 5);
  EXPECT_EQ(count("obj_enemy_hoverMineGlow"), count("obj_enemy_hoverMine_s"));
  EXPECT_EQ(first("obj_enemy_hoverMineGlow").x, first("obj_enemy_hoverMine_s").x);
}

TEST_F(Ship, ItsMineExplodesOnTheJet) {
  instance_create<obj_ixla_jet>(160, 288);
  spawn("obj_enemy_hoverMine_s", 400, 288);
  EXPECT_NE(stepsUntilDeath(60), -1);
  EXPECT_EQ(count("obj_enemy_hoverMine_s"), 0);
}

TEST_F(Ship, DiesOnceAndEndsTheLevelFiveSecondsLater) {
  instance_create<obj_ixla_jet>(160, 288);
  // The ship is active after 144 steps at the latest, so the hits that follow count.
  step(145);
  for (int i = 0; i < 5; ++i, step()) scr_damageEnemyJet(*ship, 200);
  EXPECT_EQ(global.kills, 1);
  // Five seconds are 300 steps at 60 a second.
  EXPECT_NEAR(stepsUntil([] { return room() == out00_story; }), 300, 5);
}

}  // namespace
}  // namespace ixla
