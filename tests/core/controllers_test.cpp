/*
 * Pins down how music, input, camera, debug keys, clock, score upload and fades behave in play,
 * along with the helpers for skewed sprites and for angles. A typical test sets a scene with arena
 * or play, drives it by steps and compares positions, step counts or tracks. Expected numbers
 * often rest on state left by earlier lines of the same test, so the order of commands matters.
 */
#include <set>

#include "core/camera.hpp"
#include "core/dj.hpp"
#include "core/global_input.hpp"
#include "core/maths.hpp"
#include "core/scores.hpp"
#include "core/skew.hpp"
#include "effects/lights.hpp"
#include "interface/hud.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/input/input_state.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

using Controllers = GameTest;

Sound track() { return instance_first<obj_DJ>()->currentTrack; }

TEST_F(Controllers, ATrackAskedForJustAsAnotherStartsStillReplacesIt) {
  play("room men_Main");
  ASSERT_GT(stepsUntil([] { return audio_is_playing(music_menuLoop_01); }), 0);
  scr_dj_fadeToTrack(music_wahlala);
  step(12);
  EXPECT_FALSE(audio_is_playing(music_menuLoop_01));
  EXPECT_TRUE(audio_is_playing(music_wahlala));
}

TEST_F(Controllers, RandomTracksFollowEachOtherAndF4SkipsOnceInThreeSeconds) {
  arena();
  const Sound first = track();
  // F4 stays down for 20 + 150 = 170 steps, just under three seconds at 60 steps a second, and may
  // skip only once in that time.
  play("press F4; step 20");
  const Sound second = track();
  EXPECT_NE(second, first);
  EXPECT_FALSE(audio_is_playing(first));
  play("step 150; release F4");
  EXPECT_EQ(track(), second);
  step(round(audio_sound_length(second) * 60));
  EXPECT_NE(track(), second);
  EXPECT_TRUE(audio_is_playing(track()));
}

TEST_F(Controllers, OnePushOfTheStickIsOnePress) {
  // The rows build on each other. A push of -0.4 is too small, -0.9 presses up once, and holding
  // it gives nothing more. Swinging straight over to 0.9 gives no press either: the stick must
  // come back to 0 before 0.9 counts as down.
  const std::tuple<double, bool, bool> pushes[]{{-0.4, false, false}, {-0.9, true, false}, {-0.9, false, false},
                                                {0.9, false, false},  {0, false, false},   {0.9, false, true}};
  for (const auto& [push, up, down] : pushes) {
    input().set_pad_axis(gp_axislv, push);
    step();
    EXPECT_EQ(std::pair(globalInput().gp_LS_Up, globalInput().gp_LS_Down), std::pair(up, down)) << push;
  }
  EXPECT_TRUE(globalInput().gp_active);
}

TEST_F(Controllers, TheCameraLooksAQuarterOfTheWayToThePointerAndShakesItselfOut) {
  arena(1000);
  play("aim 1200 394; step 60");
  // A quarter of the 200 between the runner at 1000 and the pointer at 1200 is 50, hence 1050.
  EXPECT_EQ(viewCentre().x, 1050);
  global.shake = 60;
  step();
  EXPECT_EQ(global.disVis, 47);
  play("tap Z; step 60");
  EXPECT_EQ(global.shake, 0);
  EXPECT_EQ(view_wview, 960);
  EXPECT_EQ(view_yview, 0);
}

TEST_F(Controllers, TheRightStickLooksAheadAndARoomLowerThanTheViewRestsOnItsBottomEdge) {
  arena(1000);
  globalInput().gp_active = true;
  input().set_pad_axis(gp_axisrh, 1);
  step(40);
  EXPECT_EQ(viewCentre().x, 1020);
  input().set_pad_button(gp_shoulderl, 1);
  step(40);
  EXPECT_EQ(viewCentre().x, 1110);
  play("tap Z; room gs01_topLeft; step 1");
  // The view's bottom edge lies on the room's, so a view 28 taller than the room begins 28 above
  // its top.
  EXPECT_EQ(view_yview, -28);
}

TEST_F(Controllers, TheCameraFollowsTheMechAsItDoesTheRunner) {
  play("room rm_ailab_mechwalk01; step 30; move obj_ixla_mech 1600 240; step 60");
  EXPECT_NEAR(viewCentre().x, first("obj_ixla_mech").x, view_wview / 4);
}

TEST_F(Controllers, TheDebugKeysActOnlyWhereDebuggingIsAllowed) {
  arena();
  play("weapon 6; tap I; tap P; tap O");
  EXPECT_EQ(player().currentWpn, Weapon::railGun);
  EXPECT_FALSE(global.playerLocked || global.debugOverlay);
  global.allowDebug = true;
  play("tap I; tap I; tap P; tap O");
  EXPECT_EQ(player().currentWpn, Weapon::drone);
  EXPECT_TRUE(global.playerLocked && global.debugOverlay);
}

TEST_F(Controllers, TheClocksMinuteIs3595Steps) {
  arena();
  global.currentLvlTimeS = 0;
  // A minute at 60 steps a second would take 3600 steps; this clock gets there 5 sooner. The
  // seconds are zeroed first so that the count covers a whole minute.
  EXPECT_EQ(stepsUntil([] { return global.currentLvlTimeM == 1; }, 4000), 3595);
  EXPECT_EQ(stageSeconds(), 60);
}

TEST_F(Controllers, OnlyARealTimeIsUploaded) {
  EXPECT_TRUE(steam_get_achievement("ACH_DEPLOYED_2_1"));
  scr_submitSteamFullTime();
  scr_submitSteamScore(false, 2, 90);
  // With no full best time and a false flag, neither call may upload. The boards being empty here
  // lets the exact lists below show that each later call adds one entry.
  EXPECT_TRUE(scoresOn("R151107 TOTALBEST").empty());
  EXPECT_TRUE(scoresOn("R151107 LVL2").empty());
  global.lvlTimeBestSFull = 900;
  scr_submitSteamFullTime();
  scr_submitSteamScore(true, 2, 90);
  EXPECT_EQ(scoresOn("R151107 TOTALBEST"), std::vector{900});
  EXPECT_EQ(scoresOn("R151107 LVL2"), std::vector{90});
}

TEST_F(Controllers, FadesLastAsLongAsFloatsMakeThem) {
  arena();
  const std::pair<std::string, int> lifetimes[]{
      {"oFxFadeIn", 20}, {"obj_fx_whiteIn", 41}, {"obj_fx_whiteInHalf_req", 27}, {"obj_fx_redIn", 201}};
  for (const auto& [name, steps] : lifetimes) {
    play("spawn " + name + " 0 0");
    EXPECT_EQ(stepsUntil([&] { return count(name) == 0; }), steps) << name;
  }
  // The room changes on the sixth step, not the fifth.
  play("spawn oFxRoomGoTo 0 0; step 5; expect room gs01_spawnCenter; step 1; expect room gs01_topLeft");
}

TEST_F(Controllers, ASkewedSpriteLeansAboutItsOriginAndTurnsClockwise) {
  // The sprite is 32 x 32, with its origin in the middle.
  const auto corners = [](double xscale, double rotation, double xskew) {
    Surface canvas = surface_create(200, 200);
    surface_set_target(canvas);
    scr_DrawSpriteSkewExt(spr_dev_par_entity, 0, 100, 100, xscale, 1, rotation, c_white, 1, xskew, 0);
    surface_reset_target();
    std::set<std::pair<int, int>> points;
    for (const engine::Quad& quad : canvas.texture->quads) {
      for (const engine::Corner& corner : quad) points.emplace(round(corner.x), round(corner.y));
    }
    return points;
  };
  using Points = std::set<std::pair<int, int>>;
  // Unskewed, the edges lie at 84 and 116. A skew of 6 moves the top edge 3 to the right and the
  // bottom edge 3 to the left; the mirrored sprite leans the other way.
  EXPECT_EQ(corners(1, 0, 6), (Points{{87, 84}, {119, 84}, {81, 116}, {113, 116}}));
  EXPECT_EQ(corners(-1, 0, 6), (Points{{113, 84}, {81, 84}, {119, 116}, {87, 116}}));
  EXPECT_EQ(corners(1, 30, 0), (Points{{94, 78}, {122, 94}, {78, 106}, {106, 122}}));
}

TEST_F(Controllers, TheQuickSineAndTheOneSidedTurnKeepTheirQuirks) {
  // An exact rotation would give 10 here and about 0.7071 on the next line. The tolerances are
  // tight enough to tell the quick sine from an exact one.
  EXPECT_NEAR(scr_util_math_rotatePointY(10, 0, 0, 0, 90), 9.9999998958681, 1e-12);
  EXPECT_NEAR(scr_util_math_rotatePointX(1, 0, 0, 0, 405), 0.70781248, 1e-6);
  EXPECT_NEAR(scr_util_math_rotatePoint(5, 5, 5, 5, 37).y, -2.9938702, 1e-6);

  arena();
  Instance& gun = instance_create<obj_lightGlow_parent>(0, standingY);
  gun.set_direction(350);
  for (int i = 0; i < 60; ++i) scr_graduallyTurn(&gun, &player(), 1, 0);
  // A direction just short of 0 may read as 359.99, so the angular difference is compared and not
  // the plain value.
  EXPECT_NEAR(angle_difference(gun.direction(), 0), 0, 0.01);
  for (int i = 0; i < 600; ++i) scr_graduallyTurn(&gun, &player(), 1, 0);
  EXPECT_NEAR(gun.direction(), 28.5, 0.2);
  EXPECT_FALSE(scr_graduallyTurn(&gun, nullptr, 1, 0));
}

}  // namespace
}  // namespace ixla
