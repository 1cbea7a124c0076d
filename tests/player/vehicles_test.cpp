/*
 * Covers the bodies that take the place of the player on foot: a mech, an intro runner and a jet,
 * all driven through the same scripted input. Mech and runner tests mostly call board(), which
 * builds the arena and swaps the body in, while jet tests load jl_0_0 and mostly empty it first. A
 * test then holds keys for a counted number of steps and reads the body, the global counters or
 * the view. References to a body or victim are used only until the room changes.
 */
#include "core/global_display.hpp"
#include "level/portals.hpp"
#include "level/push_block.hpp"
#include "platform/input/input_state.hpp"
#include "player/intro_runner.hpp"
#include "player/jet.hpp"
#include "player/mech.hpp"
#include "playthrough/jet_pilot.hpp"
#include "support/game_test.hpp"
#include "world/backdrop.hpp"

namespace ixla {
namespace {

class OtherBody : public GameTest {
 protected:
  /// The arena, with this body standing on the floor in place of the player on foot.
  template <class Body>
  Body& board(double x) {
    arena();
    play("remove obj_ixla");
    Body& body = instance_create<Body>(x, 0);
    // The box's bottom is its last pixel row, so standing on the floor means floorY - 1. Measuring
    // the box makes this work for any body, wherever its origin is.
    body.y += floorY - 1 - body.bbox().bottom;
    step(2);
    return body;
  }
};

TEST_F(OtherBody, TheMechAndTheJetLeaveTheGamepadLightToTheTouchForGood) {
  const auto lightTouchCounts = [&] {
    // Changing rooms first leaves the vehicle behind, so the answer shows what outlasts it.
    play("room rm_sc01_spawn");
    input().set_pad_axis(gp_axisrh, 0.15);
    input().set_pad_button(gp_shoulderrb, 0.15);
    step();
    const bool counts = gamepad_axis_value(gp_axisrh) != 0 && gamepad_button_check(gp_shoulderrb);
    // Lets go of the pad so that the touch does not leak into what follows.
    input().release_pad();
    return counts;
  };
  EXPECT_FALSE(lightTouchCounts());
  for (const bool jet : {false, true}) {
    // As the game starts.
    gamepad_set_axis_deadzone(0.2);
    // Needed in each round: the first vehicle's lower limits would otherwise remain and the second
    // would pass without doing anything. At 0.2 a touch of 0.15 does not count.
    gamepad_set_button_threshold(0.2);
    if (jet) {
      board<obj_ixla_jet>(400);
    } else {
      board<obj_ixla_mech>(400);
    }
    EXPECT_TRUE(lightTouchCounts()) << jet;
  }
}

using Mech = OtherBody;

// Through the alias these tests form a suite named Mech, though the fixture class is still
// OtherBody.
TEST_F(Mech, KeepsItsMomentumThroughAJump) {
  auto& mech = board<obj_ixla_mech>(400);
  play("press D; step 14; press Space; step 1; release D; step 25");
  EXPECT_NEAR(mech.vx, 3, 1e-9);
  EXPECT_EQ(mech.state, Runner::JUMP);
  EXPECT_EQ(mech.sprite_index, spr_ixla_mech_full_jumpUpR);
}

TEST_F(Mech, IsFollowedByTheCamera) {
  auto& mech = board<obj_ixla_mech>(400);
  play("mouse 480 270; press D; step 300; release D; step 60");
  EXPECT_GT(mech.x, 1200);
  EXPECT_NEAR(view_xview + view_wview / 2, mech.x, 2);
}

TEST_F(Mech, ShovesAPushBlockAPixelAStepUntilItIsStuck) {
  auto& mech = board<obj_ixla_mech>(400);
  auto& block = instance_create<obj_sol_PushBlock>(480, 0);
  block.y += floorY - 1 - block.bbox().bottom;
  ground(608, floorY - 64, 624, floorY);
  play("press D; step 50");
  const float before = block.x;
  step(10);
  EXPECT_EQ(block.x, before + 10);
  step(200);
  // The wall starts at x 608 and box edges are inclusive, so a block resting against it ends at
  // 607.
  EXPECT_EQ(block.bbox().right, 607);
  EXPECT_EQ(mech.bbox().right, block.bbox().left - 1);
}

TEST_F(Mech, CannotShoveABlockDownUnderALedgeThatItTouches) {
  auto& mech = board<obj_ixla_mech>(468);
  // The ledge's lowest pixel row is floorY - 33, the very y at which the block is created, so the
  // two share just one row.
  ground(512, floorY - 48, 528, floorY - 32);
  const auto& block = instance_create<obj_sol_PushBlock>(480, floorY - 33);
  mech.vx = 2;
  step();
  EXPECT_EQ(block.x, 480);
  EXPECT_EQ(mech.vx, 0);
}

TEST_F(Mech, SoundsTwoFootfallsInEachWalkCycle) {
  board<obj_ixla_mech>(400);
  play("press D; step 20");
  int footfalls = 0;
  constexpr int fourCycles = 170;
  for (int steps = 0; steps < fourCycles; ++steps) {
    // Silenced before every step, so a sound found playing afterwards began in that step and a
    // long one is not counted twice.
    audio_stop_sound(snd_ixla_jland2);
    step();
    footfalls += audio_is_playing(snd_ixla_jland2);
  }
  // Two footfalls in each of four cycles.
  EXPECT_EQ(footfalls, 8);
}

TEST_F(Mech, DiesOnceOutsideTheRoomAndRetryRestartsTheRoom) {
  play("room rm_ailab_mechwalk01; remove obj_ixla_mech; spawn obj_ixla_mech 80 240");
  play("step 30; move obj_ixla_mech 400 700; step 59; expect obj_ui_death 0");
  play("step 90; expect obj_ui_death 1");
  // The mech has been outside for some 150 steps by now, yet only one retry is counted.
  EXPECT_EQ(global.currentRetries, 1);
  play("tap Enter; step 5; expect obj_ui_death 0");
  EXPECT_FALSE(first("obj_ixla_mech").is_outside_room());
}

TEST_F(Mech, IsTheOnlyBodyThatItsPortalTakes) {
  arena();
  play("spawn obj_lvl_ent_portalMechLvl 400 380");
  instance_first<obj_par_lvlent_portal>()->link.goToRoom = men_Editor;
  // The player on foot stands at the portal for five steps and stays in the room; the mech is
  // taken in its first step.
  play("step 5; expect room gs01_spawnCenter; remove obj_ixla; spawn obj_ixla_mech 400 368; step 1");
  EXPECT_EQ(room(), men_Editor);
  EXPECT_FALSE(instance_exists<obj_lvldat_BGFactory>());
}

using IntroRunner = OtherBody;

TEST_F(IntroRunner, WaitsUnseenThenFadesInAndOutrunsTheView) {
  auto& runner = board<obj_ixla_noise>(1000);
  runner.fadeIn = true;
  play("press D; step 300");
  // D has been down all along, so it is the lock that holds the runner back. Clearing playerLocked
  // starts both the run and the fade.
  EXPECT_EQ(runner.x, 1000);
  EXPECT_EQ(runner.image_alpha, 0);

  global.playerLocked = false;
  step(50);
  const double lead = runner.x - view_xview;
  step(60);
  // A gain of 60 in 60 steps: the runner is exactly one pixel a step faster than the view.
  EXPECT_EQ(runner.x - view_xview, lead + 60);
  EXPECT_EQ(runner.image_alpha, 1);
  EXPECT_FALSE(runner.fadeIn);

  play("room men_Main");
  EXPECT_TRUE(globalDisplay().viewFollow);
}

TEST_F(IntroRunner, JumpsHighAndFloatsDown) {
  auto& runner = board<obj_ixla_noise>(1000);
  const float standing = runner.y;
  global.playerLocked = false;
  play("press Space; step 35");
  EXPECT_EQ(standing - runner.y, 78);
  step(30);
  EXPECT_EQ(runner.vy, 2);
  EXPECT_EQ(runner.sprite_index, spr_ixla_n_R_jfall);
}

class Jet : public GameTest {
 protected:
  // Looked up at each call, since a room change or retry puts another jet in place. One must
  // exist, as the result is dereferenced.
  static obj_ixla_jet& jet() { return *first("obj_ixla_jet").as<obj_ixla_jet>(); }
  void emptySky() { play("room jl_0_0; clear; step 15"); }

  obj_par_ShootableEnt& target(double hitPoints) {
    auto& victim = instance_create<obj_par_ShootableEnt>(jet().x + 200, jet().y);
    victim.image_yscale = 4;
    // Centres the box on the jet's height. The scaling has to come first because it changes the
    // box: with edges at 300 and 340 and the jet at 270, the victim moves up by 50.
    victim.y -= (victim.bbox().top + victim.bbox().bottom) / 2 - jet().y;
    victim.active = true;
    victim.myHP = hitPoints;
    return victim;
  }
};

TEST_F(Jet, StaysOnTheScreen) {
  emptySky();
  play("press A; press W; press S; step 200");
  // W and S are both down here, and W wins. S is still held after W is released, which then takes
  // the jet to the bottom.
  EXPECT_NEAR(jet().bbox().left, 16, 14);
  EXPECT_NEAR(jet().bbox().top, 16, 14);
  play("release A; release W; press D; step 600");
  EXPECT_NEAR(jet().bbox().right, 944, 14);
  EXPECT_NEAR(jet().bbox().bottom, 508, 14);
}

TEST_F(Jet, FiresFivePairsASecondHoweverManyButtonsAreHeld) {
  emptySky();
  play("press Space; press MouseLeft; step 59");
  // Five pairs of two shots. Holding the second button as well adds none.
  EXPECT_EQ(global.fireCount, 10);
}

TEST_F(Jet, CountsAKillOnceThoughTheVictimStays) {
  emptySky();
  auto& victim = target(15);
  victim.destroyMe = false;
  play("press Space; step 30; release Space; step 30");
  // Three pairs leave within the 30 steps and every shot hits; those after the kill still count as
  // hits, but not as kills.
  EXPECT_EQ(global.hits, 6);
  EXPECT_EQ(global.kills, 1);
}

TEST_F(Jet, WastesItsShotsOnAVictimThatIsNotActive) {
  emptySky();
  auto& victim = target(15);
  victim.active = false;
  play("tap Space; step 30; expect obj_fx_bulletJetShot 0");
  EXPECT_EQ(victim.myHP, 15);
  EXPECT_EQ(global.hits, 0);
}

TEST_F(Jet, TakesItsSoundsWithItAtARoomChange) {
  emptySky();
  play("tap Space");
  EXPECT_TRUE(audio_is_playing(snd_ixla_shot_nail));
  play("room men_Main");
  EXPECT_FALSE(audio_is_playing(snd_ixla_shot_nail));
}

TEST_F(Jet, BurnsForASecondAndStillFlies) {
  emptySky();
  scr_playerJet_hitHazard(jet());
  play("press D; step 30");
  scr_playerJet_hitHazard(jet());
  EXPECT_GT(jet().x, 200);
  // 30 steps before the second hit and 30 after it make 60: being hit again while burning does not
  // restart the countdown.
  EXPECT_EQ(stepsUntilThereIs("obj_ui_death"), 30);
  EXPECT_EQ(global.currentRetries, 1);
}

TEST_F(Jet, LosesToTheShipIfItDoesNothingAndRetryStartsAfresh) {
  play("room jl_0_0");
  ASSERT_GT(stepsUntilThereIs("obj_ui_death", 3600), 0);
  play("expect obj_ixla_jet 0; step 90; tap Enter; step 5; expect obj_ixla_jet 1; expect obj_enemy_hoverMine_s 0");
  EXPECT_FALSE(global.playerRespawning || global.playerLocked);
  EXPECT_EQ(global.currentRetries, 1);
}

TEST_F(Jet, BeatsTheShipByShootingTheMinesThatComeItsWay) {
  play("room jl_0_0; press Space");
  // The pilot does not win every fight, and retries those it loses.
  for (int steps = 0; steps < 30000 && room() == jl_0_0; ++steps) {
    if (instance_exists<obj_ixla_jet>()) {
      // A new pilot is made for every step, so it holds nothing over from the last one. Both keys
      // are set each time, which also releases them; Space stays down from the start.
      const routes::Keys keys = playthrough::JetPilot().steer({}).value();
      input().set_key(key_of('W'), keys.up);
      input().set_key(key_of('S'), keys.down);
      step();
    } else {
      play("tap Enter");
    }
  }
  EXPECT_EQ(room(), out00_story);
  EXPECT_FALSE(global.countTime || global.showHUD);
}

}  // namespace
}  // namespace ixla
