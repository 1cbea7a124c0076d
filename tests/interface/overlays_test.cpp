/*
 * Plays scenes against the pause, death and stage-result screens and checks the state they leave
 * behind. The tests drive the game with scripts of keys, mouse moves and steps, or spawn a screen
 * directly, then read the globals, the room and the instance counts. Menu rows are chosen through
 * clickRow, which relies on the menus sharing one layout. Several loops call arena() so that each
 * round starts afresh, and relaunch() stands before checks on records that must outlast the
 * session.
 */
#include "core/global_display.hpp"
#include "core/scores.hpp"
#include "interface/end_screens.hpp"
#include "interface/hud.hpp"
#include "interface/pause.hpp"
#include "interface/stage_results.hpp"
#include "platform/graphics/image.hpp"
#include "player/death.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Overlays : public ArenaTest {
 protected:
  void pause() { play("tap Escape; step 30"); }
  // A failed assertion leaves just this helper, so the calling test goes on after it.
  void die() {
    scr_player_hitHazard(player());
    ASSERT_GE(stepsUntilThereIs("obj_ui_death"), 0);
  }
  // The clock is kept as minutes and seconds apart; setClock(2, 10) makes stageSeconds() 130.
  static void setClock(int minutes, double seconds) {
    global.currentLvlTimeM = minutes;
    global.currentLvlTimeS = seconds;
  }

  // Rows lie 20 apart from y = 217, doubled for the window: row 0 is at 434, row 1 at 474 and row
  // 2 at 514.
  void pointAtRow(int row) { session().pointAt({480, 2 * (217 + 20.0 * row)}); }
  void clickRow(int row) {
    pointAtRow(row);
    play("tap MouseLeft");
  }
};

int pauseRow() { return instance_first<obj_ui_Pause>()->menu.spos; }

TEST_F(Overlays, KeysWaitHalfASecondThenMoveRoundTheList) {
  // Down and Enter come too early and must be ignored, so 26 steps later the menu is still open on
  // row 0.
  play("tap Escape; tap Down; tap Enter; step 26; expect obj_ui_Pause 1");
  EXPECT_EQ(pauseRow(), 0);
  // Each entry starts from the row the one before it left. Up from row 0 wraps to 2 and S from 2
  // wraps to 0. Left, Escape, and Down while Up is held leave the row as it was.
  const std::pair<const char*, int> moves[] = {
      {"tap Up", 2}, {"tap S", 0},     {"tap Down", 1}, {"tap Left", 1}, {"press Up; tap Down; release Up", 1},
      {"tap W", 0},  {"tap Escape", 0}};
  for (const auto& [keys, row] : moves) {
    play(keys);
    EXPECT_EQ(pauseRow(), row) << keys;
  }
  // The row is submitted when the key is let go, so the menu outlives five steps of holding Space.
  play("press Space; step 5; expect obj_ui_Pause 1; release Space; step 1; expect obj_ui_Pause 0");
}

TEST_F(Overlays, AClickSubmitsTheRowThatWasPressed) {
  play("tap Escape");
  // The press lands beside row 0, whose centre is 480 434, and the release lands on it. A release
  // alone must not submit the row.
  for (const char* miss : {"360 434", "600 434", "480 422", "480 448", "480 455"}) {
    play(std::string("mouse ") + miss + "; press MouseLeft; step 1; mouse 480 434; release MouseLeft; step 1");
    ASSERT_TRUE(instance_exists<obj_ui_Pause>()) << miss;
  }
  // The reverse case: pressed on row 2 and released far away, the row that was pressed still
  // counts.
  play("mouse 480 514; press MouseLeft; step 1; mouse 10 10; release MouseLeft; step 1; expect room men_Main");
}

TEST_F(Overlays, LettingGoOfFireAfterDyingChoosesNothing) {
  // The button goes down where row 1 will be, before the death screen exists, and is let go once
  // it is open. That release must not count as a choice; the full click that follows does.
  pointAtRow(1);
  play("press MouseLeft; step 1");
  die();
  play("step 5; release MouseLeft; step 5; expect obj_ui_death 1");
  clickRow(1);
  EXPECT_EQ(room(), men_Main);
  EXPECT_FALSE(instance_exists<obj_ixla>());
}

TEST_F(Overlays, PauseHoldsThePlayerAndTheClock) {
  play("press D; step 10; tap Escape");
  const double clock = global.currentLvlTimeS;
  // Pausing takes the player out of the active instances, so player() can be used again only after
  // the menu is closed. D stays held throughout, which is why the player moves on at once.
  play("step 100; expect obj_ixla 0");
  EXPECT_EQ(global.currentLvlTimeS, clock);
  play("tap Enter");
  const float x = player().x;
  step(10);
  EXPECT_GT(player().x, x);
  EXPECT_GT(global.currentLvlTimeS, clock);
}

TEST_F(Overlays, ThePausedPictureStandsStillInAnyView) {
  globalDisplay().overlayActive = false;  // The light goes on changing.
  // The first element names its type so that the type of the whole list can be deduced from it.
  for (const auto& [width, tilt] : {std::pair{480.0, 0.0}, {960, 0}, {480, 3}}) {
    view_angle = tilt;
    view_wview = width;
    view_hview = width * 9 / 16;
    play("mouse 900 20; step 30; mouse 20 20; step 1");  // The camera is on its way when the pause comes.
    const engine::Image playing = session().photograph();
    pause();
    const engine::Image paused = session().photograph();
    int differing = 0;
    // The paused picture is expected at half brightness, so it is doubled before comparing: a blue
    // of 101 dimmed to 50 gives a difference of 1, within the allowed 4. The rows compared end
    // above the first menu row at 434.
    for (int y = 120; y < 400; ++y) {
      for (int x = 0; x < paused.width; ++x) differing += abs(2 * paused.at(x, y).blue - playing.at(x, y).blue) > 4;
    }
    EXPECT_EQ(differing, 0) << width << " wide, tilted by " << tilt;
    clickRow(0);
    // The pause may draw its picture untilted, but the room's own tilt has to be there again on
    // resuming.
    EXPECT_EQ(view_angle, tilt);
  }
}

TEST_F(Overlays, TheCloudsDriftOnThroughAPause) {
  pause();
  const engine::Image before = session().photograph();
  step(100);
  const engine::Image after = session().photograph();
  int differing = 0;
  for (int x = 0; x < after.width; ++x) differing += after.at(x, 200).blue != before.at(x, 200).blue;
  EXPECT_GT(differing, 0);
}

TEST_F(Overlays, EveryWayOutOfThePauseGivesBackTheDisplay) {
  // Row 0 resumes, row 1 restarts the stage and row 2 goes to the main menu. Row 2 comes last
  // because the next round would need a stage to pause in.
  for (const int row : {0, 1, 2}) {
    pause();
    clickRow(row);
    EXPECT_FALSE(session().engine().graphics.display().drawsApplicationSurface) << row;
    EXPECT_TRUE(instance_exists<obj_GlobalHUD>()) << row;
  }
}

TEST_F(Overlays, NoSceneLeavesAnythingBehindForTheNextStart) {
  constexpr int again = 1;
  constexpr int toMenu = 2;
  // Each scene breaks off while something is under way, and leaves a menu open whose row 1 starts
  // the stage again and row 2 goes to the main menu. One waits for the stage results instead of
  // pausing.
  for (const char* scene : {
           "room in01_spawn; step 30; tap Escape",
           "room rm_sc01_spawn; step 70; tap Escape",
           "room jl_0_0; step 30; tap Escape",
           "spawn obj_npc_mechWalk 464 394; step 5; expect obj_ixla 0; tap Escape",
           "spawn obj_npc_mechWalk 464 394; step 400; expect obj_ui_LvLComplete 1",
           "spawn obj_ui_ingameTalk 0 0; step 5; tap Escape",
           "spawn obj_ui_ingameInfoBallTxt 0 0; spawn obj_screenShake 0 0; step 1; tap Escape",
           "move obj_ixla 400 900; step 5; tap Escape",
       }) {
    for (const int row : {again, toMenu}) {
      SCOPED_TRACE(testing::Message() << scene << ", row " << row);
      arena();
      play(scene);
      global.currentlvl = global.LvLReached = 1;  // Stage 0 begins with locks of its own.
      clickRow(row);
      // From the main menu the stage is started with Enter, so both ways meet in the same room and
      // share the checks below.
      if (row == toMenu) play("expect room men_Main; tap Escape; expect obj_ui_Pause 0; tap Enter");
      play("expect room gs01_spawnCenter; step 5; expect obj_ixla 1");
      EXPECT_FALSE(global.playerLocked || global.controlsLocked || global.playerRespawning || global.pauseGameState);
      EXPECT_TRUE(global.countTime && globalDisplay().viewFollow);
      EXPECT_EQ(stageSeconds(), 0);
      EXPECT_EQ(view_angle, 0);
    }
  }
}

TEST_F(Overlays, RetryKeepsTheClockAndDropsTheRating) {
  setClock(2, 10);
  die();
  // Escape must not open a pause over the death screen. The 30 steps let the menu begin to take
  // keys before Enter picks the retry.
  play("tap Escape; expect obj_ui_Pause 0; step 30; tap Enter; expect obj_ui_death 0");
  EXPECT_EQ(global.gameMode, EASY);
  EXPECT_EQ(global.currentRetries, 1);
  EXPECT_EQ(stageSeconds(), 130);
  EXPECT_FALSE(global.playerLocked || global.playerRespawning || global.pauseGameState);
}

TEST_F(Overlays, OnlyTheFirstOfDeathAndVictoryOpens) {
  setClock(2, 10);
  die();
  // The death screen is already open, so the results must vanish at once and leave progress and
  // clock untouched.
  play("spawn obj_ui_LvLComplete 0 0; expect obj_ui_LvLComplete 0");
  EXPECT_EQ(global.LvLReached, 0);
  EXPECT_EQ(stageSeconds(), 130);

  arena();
  // Here the player is hit but the death screen has not opened yet. The results come first, and
  // 200 steps later there must still be no death screen.
  scr_player_hitHazard(player());
  play("spawn obj_ui_LvLComplete 0 0; step 200; expect obj_ui_death 0; tap Enter; expect room rm_sc02_spawn");
  EXPECT_FALSE(global.playerLocked || global.playerRespawning);
}

TEST_F(Overlays, TheEndOfTheStageClosesAnOpenTerminal) {
  play("spawn obj_ent_wpnSelectionUI 0 0; spawn obj_ui_LvLComplete 0 0; expect obj_ent_wpnSelectionUI 0");
}

TEST_F(Overlays, LeavingACompletedStageSetsTheNextOnesRating) {
  struct Case {
    int stage;
    GameMode before;
    int row;
    int stageAfter;
    GameMode after;
  };
  // Row 0 goes on to the next stage, from 3 round to 0, and turns EASY into NORMAL while keeping
  // the other ratings. Row 1 repeats the stage: from EASY it gives HARD on stage 0 but NORMAL on
  // stage 2.
  for (const auto& [stage, before, row, stageAfter, after] : {Case{0, EASY, 0, 1, NORMAL},
                                                              {1, HARD, 0, 2, HARD},
                                                              {3, NORMAL, 0, 0, NORMAL},
                                                              {0, EASY, 1, 0, HARD},
                                                              {2, EASY, 1, 2, NORMAL}}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage << ", row " << row);
    arena();
    global.currentlvl = stage;
    global.gameMode = before;
    // Kills are cleared with the stage, while the info balls found carry over.
    global.kills = global.infoBallCount = 3;
    setClock(1, 0);
    play("spawn obj_ui_LvLComplete 0 0");
    clickRow(row);
    EXPECT_EQ(room(), lvlSpawn[stageAfter]);
    EXPECT_EQ(global.currentlvl, stageAfter);
    EXPECT_EQ(global.gameMode, after);
    EXPECT_EQ(global.kills + stageSeconds(), 0);
    EXPECT_EQ(global.infoBallCount, 3);
  }
}

TEST_F(Overlays, ACompletedStageIsRecordedForGood) {
  // The runs take 90, 80 and 85 seconds. The third does not beat the best of 80, so the board ends
  // with 80 and 90 alone.
  for (const int seconds : {30, 20, 25}) {
    arena();
    setClock(1, seconds);
    play("spawn obj_ui_LvLComplete 0 0");
  }
  relaunch();
  EXPECT_EQ(global.lvlTimeBestS[1], 80);
  EXPECT_EQ(scoresOn(stageBoard(1)), (std::vector{80, 90}));
  EXPECT_EQ(global.LvLReached, 2);
  EXPECT_EQ(global.lvlDiffSolved[1], NORMAL);
  EXPECT_TRUE(steam_get_achievement("ACH_PACIFIST_S01_2_7"));
  EXPECT_TRUE(steam_get_achievement("ACH_STAGE01_NORM_2_13"));
  EXPECT_FALSE(steam_get_achievement("ACH_STAGE01_HARD_2_14"));
}

TEST_F(Overlays, TheDebugKeyCompletesAStageAndEarnsNothing) {
  play("tap N; expect obj_ui_LvLComplete 0");
  // Until this is set, the key does nothing. Afterwards it moves progress on but must leave boards
  // and achievements empty.
  global.allowDebug = true;
  play("tap N; expect obj_ui_LvLComplete 1");
  EXPECT_EQ(global.LvLReached, 2);
  EXPECT_TRUE(scoresOn(stageBoard(1)).empty());
  EXPECT_FALSE(steam_get_achievement("ACH_STAGE01_NORM_2_13"));
}

TEST_F(Overlays, AFullRunAddsUpItsFourStages) {
  global.currentlvl = 0;
  global.gameMode = HARD;
  global.countTimeFull = true;
  // Left over from before the run; the total must not include it. The stages take 60, 61, 62 and
  // 63 seconds, which makes 246.
  global.currentLvlTimeFullS = 500;
  for (int stage = 0; stage < maxlvls; ++stage) {
    setClock(1, stage);
    play("spawn obj_ui_LvLComplete 0 0");
    clickRow(0);
  }
  setClock(1, 3);
  // The last stage ends in the final statistics, which record its 63 seconds as well as the full
  // time.
  play("spawn obj_ui_FinalStats 0 0; tap Enter; step 180; tap Down; tap Enter; expect room men_Main");
  relaunch();
  EXPECT_EQ(global.lvlTimeBestSFull, 246);
  EXPECT_EQ(scoresOn(fullRunBoard()), std::vector{246});
  EXPECT_EQ(scoresOn(stageBoard(3)), std::vector{63});
  EXPECT_TRUE(steam_get_achievement("ACH_STAGE03_HARD_2_18"));
}

TEST_F(Overlays, APartialRunUploadsNoFullTime) {
  // The full-run count is not turned on here, so the screen records stage 3 alone.
  play("spawn obj_ui_FinalStats 0 0");
  EXPECT_FALSE(scoresOn(stageBoard(3)).empty());
  EXPECT_TRUE(scoresOn(fullRunBoard()).empty());
}

TEST_F(Overlays, ATimeNeverShowsSixtySeconds) {
  // Rounding is done on the whole time, so 59.6 carries into the minute. Halves go to the even
  // second: 59 minutes 59.5 is 3599.5 and becomes 3600, but 12 minutes 58.5 is 778.5 and becomes
  // 778.
  const std::tuple<int, double, const char*> times[] = {{0, 59.4, "0:00:59"},  {0, 59.6, "0:01:00"},
                                                        {59, 59.5, "1:00:00"}, {59, 59.6, "1:00:00"},
                                                        {5, 9, "0:05:09"},     {12, 58.5, "0:12:58"}};
  for (const auto& [minutes, seconds, text] : times) {
    setClock(minutes, seconds);
    EXPECT_EQ(timeText(stageSeconds()), text);
  }
}

TEST_F(Overlays, TheEndScreensLeaveForTheMenuByThemselves) {
  const auto inMenu = [] { return room() == men_Main; };
  play("spawn obj_ui_ig_LvLComplete 0 0");
  EXPECT_EQ(stepsUntil(inMenu), 60);
  arena();
  setClock(1, 5);
  play("spawn obj_ui_ig_LvLComplete2 0 0");
  EXPECT_EQ(stepsUntil(inMenu), 360);
  EXPECT_EQ(global.lvlTimeBestS[1], 65);
  EXPECT_TRUE(steam_get_achievement("ACH_NOGUN_2_5"));
}

TEST_F(Overlays, TheEndScreensUnshownMenuResumesOrLeaves) {
  // Position 0 closes the screen and resumes, 2 leaves for the main menu, and 1 and 7 change
  // nothing. The handler is called directly because the screen shows no menu to click.
  for (const int spos : {1, 7, 0, 2}) {
    SCOPED_TRACE(spos);
    arena();
    Instance& screen = spawn("obj_ui_ig_LvLComplete", 0, 0);
    // Set by hand so that the checks can tell a position that clears it from one that does not.
    global.pauseGameState = true;
    scr_ui_menu_ig_LvLComplete(screen, spos);
    step();
    EXPECT_EQ(instance_exists<obj_ixla>(), spos != 2);
    EXPECT_EQ(room(), spos == 2 ? men_Main : gs01_spawnCenter);
    EXPECT_EQ(count("obj_ui_ig_LvLComplete"), spos == 1 || spos == 7 ? 1 : 0);
    EXPECT_EQ(global.playerLocked, spos != 0);
    EXPECT_EQ(global.pauseGameState, spos != 0);
  }
}

}  // namespace
}  // namespace ixla
