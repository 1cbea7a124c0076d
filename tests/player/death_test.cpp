/*
 * Checks how portals, deaths and respawns work together by playing scripted keys and moves, then
 * reading the player and the global state after a counted number of steps. Arriving through a
 * portal also fixes the next respawn point, so the tests pass a portal, let the player die and
 * compare the two places. A player must exist before openPortal(), which reads its position.
 */
#include "player/death.hpp"

#include "level/portals.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Journey : public GameTest {
 protected:
  static Point place() { return {player().x, player().y}; }
  static std::pair<double, double> spot() { return {player().x, player().y}; }

  /// A portal around the player.
  static void openPortal(int directionOut) {
    auto& portal = instance_create<obj_par_lvlent_portal>(0, 0);
    // Puts the left edge of the portal's box 8 pixels left of the player's x, wherever the
    // sprite's origin lies: with the player at 400 the edge ends at 392.
    portal.x += player().x - portal.bbox().left - 8;
    portal.y += player().y - portal.bbox().top - 8;
    portal.link = {directionOut, gs01_topLeft, 1984, 400};
  }
};

TEST_F(Journey, APortalTakesOnlyAPlayerFacingItsWayAndSetsTheRespawnPoint) {
  arena();
  openPortal(-1);
  play("step 5; expect room gs01_spawnCenter; press A; step 1; release A; expect room gs01_topLeft");
  EXPECT_EQ(play("print obj_ixla"), "obj_ixla 1984 410 spr_ixla_R_idle\n");

  play("clear; tap S; move obj_ixla 300 600");
  EXPECT_EQ(stepsUntil([] { return player().triggeredDeath; }), 76);
  EXPECT_EQ(global.totalRetries, 1);
  EXPECT_FALSE(global.countTime || player().inBall);

  scr_player_reSpawn(player());
  step();
  // The respawn lies 32 pixels further along the direction of travel than the arrival: 1984 - 32 =
  // 1952.
  EXPECT_EQ(place().x, 1952);
  EXPECT_EQ(place().y, 410);
  EXPECT_EQ(player().facing, -1);
  EXPECT_TRUE(global.countTime);
}

TEST_F(Journey, ThroughTheStagesPortalsItArrivesWhereTheyLeadAndComesBackFurtherIn) {
  // Falls out of the room, and takes RETRY on the death overlay.
  const auto dieAndRetry = [this] {
    play("move obj_ixla 600 700");
    // A failed ASSERT returns from this lambda only; the calling test carries on.
    ASSERT_GT(stepsUntil([] { return player().triggeredDeath; }), 0);
    play("step 40; tap Enter; step 1");
  };
  play("room gs01_spawnCenter; step 1; move obj_ixla 2010 360; step 1; expect room gs01_topRight");
  EXPECT_EQ(spot(), std::pair(32.0, 394.0));
  dieAndRetry();
  EXPECT_EQ(spot(), std::pair(64.0, 394.0));
  EXPECT_EQ(player().facing, 1);

  play("move obj_ixla 16 380; press A; step 1; release A; expect room gs01_spawnCenter");
  EXPECT_EQ(spot(), std::pair(2000.0, 362.0));
  EXPECT_EQ(player().facing, -1);
  // The room places a player of its own, which sets the spawn point before it goes.
  dieAndRetry();
  play("expect room gs01_spawnCenter; expect obj_ixla 1");
  // The portal's own respawn point would have been x 2000 - 32 = 1968.
  EXPECT_EQ(spot(), std::pair(928.0, 192.0));
  EXPECT_EQ(player().facing, 1);
}

TEST_F(Journey, APortalRevivesADyingPlayerButNotADeadOne) {
  arena();
  scr_player_hitHazard(player());
  openPortal(1);
  play("step 1; expect room gs01_topLeft");
  EXPECT_FALSE(global.playerRespawning);

  arena();
  scr_player_hitHazard(player());
  stepsUntil([] { return player().triggeredDeath; });
  // Opened only after the death has triggered; any earlier, the portal would revive the player as
  // above.
  openPortal(1);
  play("step 2; expect room gs01_spawnCenter");
}

TEST_F(Journey, ASecondPlayerOnlyMovesTheSpawnPoint) {
  arena();
  play("spawn obj_ixla 100 50; expect obj_ixla 1");
  EXPECT_EQ(place().x, 400);
  EXPECT_EQ(global.pSpawnX, 100);
}

TEST_F(Journey, ALockedPlayerHangsInTheAirAndCannotDie) {
  arena();
  global.playerLocked = true;
  scr_player_hitHazard(player());
  play("move obj_ixla 300 100; press D; step 20");
  EXPECT_EQ(place().y, 100);
  EXPECT_EQ(global.totalRetries, 0);
}

}  // namespace
}  // namespace ixla
