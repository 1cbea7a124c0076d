/*
 * Plays the scripted moments of the stages: openings, portals, doors, bit boxes, info balls and
 * the ways a stage ends. Tests place the trigger on or near the player, let steps pass and read
 * the globals and instance counts. Several then die or change rooms to see which progress is kept.
 * Room changes and many triggers take effect in a later step, so the checks come after one.
 */
#include "core/global_display.hpp"
#include "level/level_test.hpp"
#include "player/death.hpp"
#include "player/intro_runner.hpp"

namespace ixla {
namespace {

class Story : public LevelTest {
 protected:
  static Instance& placeBitBox(int target) { return place("obj_lvl_ent_bitBoxBig", 900, 300, {{"targetID", target}}); }

  // Damage of 15 is enough to destroy a box, and the step lets the destruction take effect.
  void destroyBitBox(int target) {
    hurt(placeBitBox(target), 15);
    step();
  }

  /// Rebuilds the room, as a retry after a death does.
  void dieAndRetry() {
    scr_player_hitHazard(player());
    scr_player_reSpawn(player());
    // The room restarts within this step. Clearing it also takes its ground, so a floor is laid
    // and the player is put back above it.
    play("step 1; clear");
    ground(0, floorY, room_width(), floorY + 16);
    play("move obj_ixla 400 394");
  }
};

TEST_F(Story, TheStagesControllersStaySingleAndTheHangarHandsOverToTheJet) {
  play("room men_Main");
  EXPECT_FALSE(global.showHUD);
  EXPECT_TRUE(globalDisplay().overlayActive);

  play("room rm_sc03_spawn");
  EXPECT_TRUE(global.showHUD);
  // A count of 1 cannot tell a kept instance from a new one; the handle can. It must outlast the
  // death, and be empty in the jet level although a backdrop exists there.
  const Handle<Instance> stageBackdrop = first("obj_lvldat_BGFactory");
  dieAndRetry();
  EXPECT_TRUE(stageBackdrop);
  play("expect obj_lvldat_BGFactory 1; expect obj_fx_pMan 1; expect obj_lvldat_mainGridSetup 1");

  // Far along the hangar, so that the camera has somewhere else to be.
  player().x = room_width() - 100;
  // Gives the camera time to follow the player, so that the view at 0, 0 in the next room shows it
  // was reset.
  step(60);
  placeOnPlayer("obj_lvl_ent_portalInv", {{"goToRoom", 0, jl_0_0}});
  play("step 1; expect room jl_0_0; expect obj_ixla 0; expect obj_lvldat_BGFactory 1; expect obj_fx_pMan 1");
  EXPECT_FALSE(stageBackdrop);
  EXPECT_EQ(global.bgStyle, BackdropStyle::flight);
  step(30);
  EXPECT_EQ(view_xview, 0);
  EXPECT_EQ(view_yview, 0);
}

TEST_F(Story, TheOpeningReleasesItsRunnerAndEitherNoisePortalTakesIt) {
  for (const int side : {-1, 1}) {
    // The room's own runner is removed so that the one made at 1000 is alone, with its portal 400
    // to either side.
    play("room in01_spawn; clear; remove obj_ixla_noise");
    ground(0, floorY, room_width(), floorY + 16);
    const auto& runner = instance_create<obj_ixla_noise>(1000, standingY);
    place("obj_cutscene_sphere", 1000, 300);
    place("obj_lvl_ent_noisePortal", 1000 + 400 * side, floorY - 32, {{"inDir", side}, {"goToRoom", 0, rm_sc01_spawn}});
    // The key stays down through the whole opening. The runner must stand at 1000 until the lock
    // ends, then reach the portal without another press.
    play(side < 0 ? "press A" : "press D");
    stepsUntil([] { return count("obj_cutscene_planet") == 1; });
    EXPECT_EQ(stepsUntil([] { return !global.playerLocked; }), 202);
    EXPECT_EQ(runner.x, 1000);
    step(101);
    EXPECT_EQ(runner.image_alpha, 1);
    EXPECT_EQ(count("obj_cutscene_sphere") + count("obj_fx_blackOutBG"), 0);
    EXPECT_GT(stepsUntil([] { return room() == rm_sc01_spawn; }), 0);
    EXPECT_EQ(global.inDir, side);
    // One of the two is still held and would steer the runner in the next round.
    play("release A; release D");
  }
}

TEST_F(Story, TheSpheresNoiseEndsWithItsRoom) {
  place("obj_cutscene_sphere", 400, 300);
  step(5);
  // Checked first, because silence after the room change proves nothing unless the noise was
  // playing.
  ASSERT_TRUE(audio_is_playing(sfx_env_intronoise));
  play("room men_Main");
  EXPECT_FALSE(audio_is_playing(sfx_env_intronoise));
}

TEST_F(Story, TheTankHoldsThePlayerThatItsRoomPlacesBeforeIt) {
  play("room rm_sc01_spawn");
  // The player exists before the tank does, and must still be locked by it for 150 steps.
  EXPECT_EQ(stepsUntil([] { return !global.playerLocked; }), 150);
  EXPECT_EQ(count("obj_cutsceneTank"), 0);
  EXPECT_EQ(count("obj_fx_xplosionGlass"), 1);
}

TEST_F(Story, TheThirdBitBoxOpensTheDoor) {
  const Instance& door = place("obj_lvl_ent_doorLarge", 600, 300);
  for (int target = 0; target < totalTargets; ++target) {
    step(10);
    // Checked before each box is destroyed, so neither the first nor the second may move the door.
    // After the third it sinks by 80 and stops.
    EXPECT_EQ(door.y, 300);
    destroyBitBox(target);
  }
  step(100);
  EXPECT_EQ(door.y, 380);
  EXPECT_EQ(count("obj_lvl_ent_bitBoxBig_broke"), 3);
  // With a door in the room no message is shown. The next test destroys the third box without a
  // door and gets one.
  EXPECT_EQ(count("obj_ui_ingameTalk"), 0);
  EXPECT_EQ(global.kills, 0);
}

TEST_F(Story, BitBoxesStayDestroyedAcrossRoomsAndDeaths) {
  destroyBitBox(0);
  dieAndRetry();
  // The same target placed again must turn up already broken, without a second explosion.
  placeBitBox(0);
  step();
  EXPECT_EQ(count("obj_lvl_ent_bitBoxBig_broke"), 1);
  EXPECT_EQ(count("obj_fx_xplosionBig"), 0);

  destroyBitBox(1);
  destroyBitBox(2);
  EXPECT_EQ(count("obj_ui_ingameTalk"), 1);
  // The message is a caption here, so the player can still walk into the portal.
  EXPECT_FALSE(global.playerLocked);

  place("obj_lvl_ent_portal", player().x - 32, player().y - 32,
        {{"directionOut", player().facing},
         {"goToRoom", 0, gs01_lowerCenter},
         {"exitSpawnToX", 48},
         {"exitSpawnToY", 160}});
  play("step 1; expect room gs01_lowerCenter");
  const Instance& door = place("obj_lvl_ent_doorLarge", 600, 300);
  step(10);
  // The door starts to open on arrival, as all three targets are remembered: 10 steps move it by
  // 10.
  EXPECT_EQ(door.y, 310);
}

TEST_F(Story, EachInfoBallCountsOnceAndTheLastIsRewarded) {
  placeOnPlayer("obj_ent_infoBall", {{"txtSel", 0}});
  // Both balls carry the same number, so together they count as one.
  placeOnPlayer("obj_ent_infoBall", {{"txtSel", 0}});
  step();
  EXPECT_EQ(global.infoBallCount, 1);
  EXPECT_GT(count("obj_ui_ingameInfoBallTxt"), 0);

  dieAndRetry();
  // A ball found before the death removes itself as soon as it is placed.
  EXPECT_FALSE(placeOnPlayer("obj_ent_infoBall", {{"txtSel", 0}}).exists());
  for (int number = 1; number < totalInfoBalls; ++number) {
    // Checked before each further ball, so the award cannot come ahead of the last one.
    EXPECT_FALSE(steam_get_achievement("ACH_ALLBALLS_2_10"));
    placeOnPlayer("obj_ent_infoBall", {{"txtSel", number}});
    step();
  }
  EXPECT_EQ(global.infoBallCount, totalInfoBalls);
  EXPECT_TRUE(steam_get_achievement("ACH_ALLBALLS_2_10"));
}

TEST_F(Story, RufusSpeaksOnce) {
  placeOnPlayer("obj_npc_rufus");
  step(60);
  EXPECT_EQ(count("obj_ui_ingameTalk"), 1);
  EXPECT_TRUE(global.playerLocked);
  EXPECT_TRUE(steam_get_achievement("ACH_NOTALONE_2_4"));
}

TEST_F(Story, ThePacifistCheckRewardsOnlyAStageWithoutKills) {
  struct Pass {
    int stage;
    int kills;
    bool caveAward;
    bool complexAward;
  };
  // Awards stay once earned, so the third pass still expects the cave award although it has a
  // kill.
  for (const Pass pass : {Pass{2, 1, false, false}, {2, 0, true, false}, {3, 1, true, false}, {3, 0, true, true}}) {
    global.currentlvl = pass.stage;
    global.kills = pass.kills;
    placeOnPlayer("obj_lvl_ent_PacifistCheck");
    step();
    EXPECT_EQ(steam_get_achievement("ACH_PACIFIST_S02_2_8"), pass.caveAward);
    EXPECT_EQ(steam_get_achievement("ACH_PACIFIST_S03_2_9"), pass.complexAward);
  }
}

TEST_F(Story, TheEndTriggerCompletesTheStageOnceAndOnlyForTheLiving) {
  // The trigger is placed on a dying player first and must do nothing. The living player then
  // stays on it for five steps and gets one results screen.
  scr_player_hitHazard(player());
  placeOnPlayer("obj_lvl_ent_endLvL");
  step(5);
  EXPECT_EQ(count("obj_ui_LvLComplete"), 0);

  arena();
  placeOnPlayer("obj_lvl_ent_endLvL");
  step(5);
  EXPECT_EQ(count("obj_ui_LvLComplete"), 1);
}

TEST_F(Story, TheMechWalksOffWithTheStageAndNoPauseBringsItsPilotBack) {
  // Ten to the right of the mech nothing happens in 30 steps, while 60 to its left the player is
  // taken aboard within one.
  play("move obj_ixla 1810 394; spawn obj_npc_mechWalk 1800 368; step 30; expect obj_ixla 1");
  play("move obj_ixla 1740 394; spawn obj_fx_bulletDrone 1400 300; step 1; expect obj_ixla 0");
  EXPECT_EQ(count("obj_fx_bulletDrone"), 0);
  EXPECT_FALSE(globalDisplay().viewFollow);
  // This would bring back a player that was merely deactivated, so a count of 0 shows the instance
  // is gone.
  instance_activate_all();
  EXPECT_EQ(count("obj_ixla"), 0);

  EXPECT_GT(stepsUntil([] { return count("obj_ui_LvLComplete") == 1; }), 60);
  // The mech walks on behind the results, and the camera follows again once it has left.
  EXPECT_GT(stepsUntil([] { return count("obj_npc_mechWalk") == 0; }), 120);
  EXPECT_TRUE(globalDisplay().viewFollow);
}

TEST_F(Story, TheShipRisesForThePlayerDropsMinesAndLeaves) {
  const Instance& ship = place("obj_lvlevent_00_enemyShipFly", 200, 300);
  // At 1300 the player is still too far left to set the ship off. At 1900 it climbs from 300 to
  // 160.
  play("move obj_ixla 1300 394; step 30");
  EXPECT_EQ(ship.y, 300);
  play("move obj_ixla 1900 394; step 100");
  EXPECT_EQ(ship.y, 160);
  int mines = 0;
  // Runs once per step as the condition. Removing the mines right after counting keeps one from
  // being counted twice.
  const auto countMinesUntilGone = [&] {
    mines += count("obj_enemy_hoverMine");
    play("remove obj_enemy_hoverMine");
    return count("obj_lvlevent_00_enemyShipFly") == 0;
  };
  EXPECT_GT(stepsUntil(countMinesUntilGone), 0);
  EXPECT_EQ(mines, 4);
}

}  // namespace
}  // namespace ixla
