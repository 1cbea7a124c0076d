/*
 * Drives the menus as a player would and checks where that leads: the room, the globals, the rows
 * of a score box and the lettering on a photograph of the screen. Keys and mouse go through the
 * script commands of play, so the waits between taps are part of what is tested. The gamepad tests
 * send SDL events instead, which are fed into the session's input before the game steps. A
 * relaunch in the middle of a test checks what was saved.
 */
#include <SDL.h>

#include "core/global.hpp"
#include "core/global_input.hpp"
#include "core/scores.hpp"
#include "interface/pause.hpp"
#include "menus/leaderboard_box.hpp"
#include "menus/message_boxes.hpp"
#include "platform/graphics/image.hpp"
#include "platform/input/events.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Menus : public GameTest {
 protected:
  /// The menu as a player who has come so far finds it.
  void enter(const std::string& menuRoom, int reached) {
    // Progress goes in first, so that the menu's objects already find it when the room is made.
    global.LvLReached = reached;
    play("room " + menuRoom + "; step 1");
  }
  void click(int x, int y) { play("mouse " + string(x) + " " + string(y) + "; tap MouseLeft"); }
  void tap(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) play("tap " + key);
  }
  bool vsync() { return session().engine().graphics.vsync(); }
  // Needs a room that holds an obj_steamStats, since the first instance is dereferenced as it
  // comes.
  static obj_steamStats& box() { return *instance_first<obj_steamStats>(); }

  /// How many pixels of this part of the picture are bright, and so lettering.
  int inkIn(const Box& area) {
    const engine::Image picture = session().photograph();
    int ink = 0;
    // Both edges belong to the area: {726, 453, 745, 459} covers 20 by 7 pixels.
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) ink += picture.at(x, y).green > 90;
    }
    return ink;
  }
};

TEST_F(Menus, LaunchLeadsThroughTheStoryIntoStageZero) {
  // None of the three taps cuts the logo short: it still shows 113 steps after them, and one more
  // step opens the menu.
  play("tap Space; tap Escape; tap MouseLeft; step 113; expect room init_Logo");
  EXPECT_FALSE(session().engine().graphics.shows_cursor_sprite());
  play("step 1; expect room men_Main; tap Enter");
  for (int page = 0; page < 3; ++page) {
    // The first tap comes too early to count.
    play("step 50; tap Space; step 10; expect room in00_story; tap Space");
  }
  EXPECT_EQ(room(), in01_spawn);
  EXPECT_EQ(global.gameMode, HARD);
  EXPECT_TRUE(global.countTimeFull);
  EXPECT_FALSE(global.pauseGameState);
  EXPECT_TRUE(session().engine().graphics.shows_cursor_sprite());
}

TEST_F(Menus, TheOutroEndsInTheFinalStatistics) {
  play("room out00_story");
  for (int page = 0; page < 4; ++page) play("step 60; expect obj_ui_FinalStats 0; tap Space");
  play("expect obj_ui_storyOutro 0; expect obj_ui_FinalStats 1");
}

TEST_F(Menus, PlayStartsTheChosenStageButNeverALockedOne) {
  // The choice starts at the last stage reached. With 2 reached, Right stays at 2, as 3 is locked;
  // with 3 reached, Right wraps round to 0. A moves left like the arrow key, so A and Left lead
  // from 3 to 1. Left pressed after Down leaves the stage alone, as another row is chosen then.
  const struct {
    int reached;
    const char* choice;
    int stage;
  } cases[]{
      {0, "tap Right; tap Right", 0},
      {2, "step 1", 2},
      {2, "tap Right", 2},
      {3, "tap Right", 0},
      {3, "tap A; tap Left", 1},
      {3, "tap Down; tap Left; tap Up", 3},
      {2, "tap Up; mouse 624 112; tap MouseLeft", 1},
      {2, "tap Left; mouse 688 112; tap MouseLeft", 1},
  };
  for (const auto& [reached, choice, stage] : cases) {
    SCOPED_TRACE(choice);
    enter("men_Main", reached);
    play(choice);
    play("tap Enter");
    EXPECT_EQ(room(), storySpawn[stage]);
    EXPECT_EQ(global.currentlvl, stage);
    EXPECT_EQ(global.gameMode, stage == 0 ? HARD : NORMAL);
    EXPECT_EQ(global.countTimeFull, stage == 0);
    EXPECT_EQ(global.pauseGameState, stage == 0);
  }
}

TEST_F(Menus, TheMouseActsOnTheRowItIsReleasedOver) {
  enter("men_Main", 0);
  // The button goes down over the row at 410, which ends the game in the last lines of this test,
  // and comes up over another place, so nothing may end yet.
  play("mouse 192 410; press MouseLeft; step 1; mouse 192 380; release MouseLeft; step 1");
  EXPECT_FALSE(session().engine().world.is_ending());
  click(192, 340);
  EXPECT_EQ(room(), men_Options);
  // The volume goes up a tenth with each click and from 1.0 back to 0. The comparison is exact, so
  // plain adding would fail: 0.7 + 0.1 is 0.7999999999999999 in doubles.
  for (const double volume : {0.7, 0.8, 0.9, 1.0, 0.0}) {
    click(160, 200);
    EXPECT_EQ(global.musicVol, volume);
  }
  click(160, 340);
  click(192, 410);
  EXPECT_TRUE(session().engine().world.is_ending());
}

TEST_F(Menus, TheDescriptionIsTypedAfreshForEachChoice) {
  enter("men_Main", 3);
  const auto description = [] { return instance_first<obj_ui_textboxLvLSel>()->typed(); };
  // The 20 steps get the first text under way, so that any of it left over would show after Left.
  play("step 20; tap Left; step 7");
  EXPECT_EQ(description(), "NAVIGATE:");
  play("tap Down; step 7");
  EXPECT_EQ(description(), "");
}

TEST_F(Menus, OptionsKeysAndProgressSurviveARestart) {
  enter("men_Options", 2);
  play("tap Enter; tap Q");  // Q comes before the first prompt.
  // The prompts come in the order left, right, down, up, jump, kick, zoom. K answers two of them,
  // and Escape and Enter are taken as keys like others.
  for (const std::string key : {"J", "L", "K", "K", "X", "Escape", "Enter"}) play("step 15; tap " + key);
  play("step 30; expect obj_ui_keyMapper 0");
  // J and L already work as left and right here: two J take the music from 0.6 to 0.4. The last L
  // chooses vsync off, but the graphics follow only when the menu is left.
  tap({"Down", "J", "J", "Down", "L", "Down", "L"});
  EXPECT_TRUE(vsync());
  tap({"Down", "X"});
  EXPECT_EQ(room(), men_Main);
  EXPECT_FALSE(vsync());

  relaunch();
  EXPECT_DOUBLE_EQ(global.musicVol, 0.4);
  EXPECT_FALSE(global.statRun);
  EXPECT_FALSE(vsync());
  const obj_GlobalInput& keys = globalInput();
  EXPECT_EQ((std::array{keys.k_left, keys.k_right, keys.k_down, keys.k_up, keys.k_jump, keys.k_kick, keys.k_zoom}),
            (std::array{key_of('J'), key_of('L'), key_of('K'), key_of('K'), key_of('X'), vk_escape, vk_enter}));
  play("step 120; tap X");
  EXPECT_EQ(room(), storySpawn[2]);
}

TEST_F(Menus, ABestTimeShowsInItsStagesBoxAfterARestart) {
  play("room gs01_spawnCenter; clear; remove obj_ixla");
  // Two minutes and three seconds make the score 2 * 60 + 3 = 123.
  global.currentLvlTimeM = 2;
  global.currentLvlTimeS = 3;
  play("spawn obj_ui_LvLComplete 0 0");
  relaunch();
  play("step 121");
  const Box firstScore{721, 453, 750, 459};
  // The stage chosen first has no time yet. That its score area holds no ink also shows that the
  // background stays below the brightness limit.
  EXPECT_TRUE(box().shownRows().empty());
  EXPECT_EQ(inkIn(firstScore), 0);
  play("tap Left");
  ASSERT_EQ(box().shownRows().size(), 1U);
  EXPECT_EQ(box().shownRows()[0].score, 123);
  EXPECT_GT(inkIn(firstScore), 0);
}

TEST_F(Menus, TheBoxTrustsNoReply) {
  // Requests are numbered one after another, so the one that the box makes on entering the menu
  // gets the number after this.
  const int firstRequest = steam_download_scores("another board", 1, 5) + 1;
  enter("men_Main", 0);
  const auto rowsAfter = [](int id, const std::string& json) {
    box().asyncSteam({id, json});
    return box().shownRows().size();
  };
  const std::string nineRows = engine::json_encode_entries(std::vector<LeaderboardEntry>(9, {"ada", 1, 1}));
  EXPECT_EQ(rowsAfter(0, nineRows), 0U);
  EXPECT_EQ(rowsAfter(firstRequest + 1, nineRows), 0U);
  EXPECT_EQ(rowsAfter(firstRequest, nineRows), 5U);
  // A reply that cannot be read leaves the five rows from before in place.
  for (const char* malformed : {"", "[1]", R"({"entries": 3})", R"({"entries": [{"name": 1}]})"}) {
    EXPECT_EQ(rowsAfter(firstRequest, malformed), 5U) << malformed;
  }

  // Neither the # nor the line feed may put lettering on a second line, and the long name must
  // stop before the score's column.
  rowsAfter(firstRequest, engine::json_encode_entries({{"a#b\nWWWWWWWWWWWW", 1, 1}}));
  step();
  EXPECT_GT(inkIn({649, 453, 715, 459}), 0);
  EXPECT_EQ(inkIn({649, 461, 715, 480}), 0);
  EXPECT_EQ(inkIn({726, 453, 745, 459}), 0);
}

TEST_F(Menus, TheFullRunBoxWaitsForThreeTimes) {
  play("room men_Options");
  // The uploads add up from pass to pass, while each pass spawns a box that asks anew.
  for (const int times : {1, 2, 3}) {
    steam_upload_score(fullRunBoard(), 900 + times);
    const auto& fullRunBox = static_cast<LeaderboardBox&>(spawn("obj_SteamTotalBestT", 0, 0));
    step(2);
    EXPECT_EQ(fullRunBox.shownRows().size(), times < 3 ? 0U : 3U);
  }
}

TEST_F(Menus, TheLevelSelectStartsAStageThatCanBePaused) {
  enter("men_LvLSelect", 1);
  tap({"Down", "Left", "Down", "Right", "Up", "Right", "Up", "Enter"});
  EXPECT_EQ(room(), lvlSpawn[0]);
  EXPECT_EQ(global.gameMode, HARD);

  enter("men_LvLSelect", 1);
  tap({"Down", "Left", "Down", "Left", "Up", "Up"});
  EXPECT_EQ(instance_first<obj_ui_textboxLvLSel>()->ratingDescription().substr(0, 10), "EASY MODE:");
  tap({"Enter"});
  EXPECT_EQ(room(), lvlSpawn[1]);
  EXPECT_EQ(global.gameMode, EASY);
  EXPECT_FALSE(global.statRun);
  play("step 1; tap Escape; expect obj_ui_Pause 1");
}

TEST_F(Menus, TheStoryTextTypesEachOfItsPages) {
  // With the room cleared, the ink in the text area comes from the story text alone.
  play("room in00_story; clear; spawn obj_ui_storyOptions 0 0; step 30");
  const Box text{352, 300, 950, 390};
  for (int page = 0; page < 3; ++page) {
    const int begun = inkIn(text);
    step(150);
    EXPECT_GT(inkIn(text), begun);
    play("tap Space");
  }
  EXPECT_EQ(inkIn(text), 0);
  play("tap Up; tap Enter; expect room men_Main");
}

/// SDL's virtual gamepad, heard through the same events as a real one.
class GamepadMenus : public Menus {
 protected:
  void SetUp() override {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "A real gamepad would be the player's.";
    // Without this hint SDL drops joystick input while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_NE(pad, nullptr);
    // A new virtual axis reads 0, which for a trigger means half pulled, as its rest is the axis
    // minimum.
    for (const int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
      SDL_JoystickSetVirtualAxis(pad, trigger, SDL_JOYSTICK_AXIS_MIN);
    }
    listen(1);
  }

  void TearDown() override {
    // GoogleTest calls TearDown even after SetUp has skipped or failed, and then there may be no
    // pad. The index 0 below holds because SetUp lets no other joystick be there.
    if (pad == nullptr) return;
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(0);
  }

  void listen(int steps) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.feed(event, input());
    step(steps);
  }

  void press(SDL_GameControllerButton button) {
    // Press and release each get a step of their own; set one after the other without polling,
    // they would leave no event.
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_JoystickSetVirtualButton(pad, button, state);
      listen(1);
    }
  }

  /// Holds the axis at its end for a while, and lets go.
  void push(SDL_GameControllerAxis axis, Sint16 rest = 0) {
    for (const Sint16 value : {Sint16{SDL_JOYSTICK_AXIS_MAX}, rest}) {
      SDL_JoystickSetVirtualAxis(pad, axis, value);
      listen(10);
    }
  }

  engine::InputEvents events;
  SDL_Joystick* pad = nullptr;
};

TEST_F(GamepadMenus, AGamepadAloneSetsOptionsAndStartsARun) {
  step(120);
  push(SDL_CONTROLLER_AXIS_LEFTY);
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(room(), men_Options);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  push(SDL_CONTROLLER_AXIS_LEFTX);
  EXPECT_EQ(global.musicVol, 0.7);
  // Two steps up from the music row pass the first row and wrap round to the one that leads back,
  // which the trigger submits as A would.
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  ASSERT_EQ(room(), men_Main);
  press(SDL_CONTROLLER_BUTTON_A);
  for (int page = 0; page < 3; ++page) {
    step(60);
    ASSERT_EQ(room(), in00_story);
    press(SDL_CONTROLLER_BUTTON_A);
  }
  EXPECT_EQ(room(), in01_spawn);
}

TEST_F(GamepadMenus, TheGamepadPausesMovesAndSubmits) {
  arena();
  const auto pause = [this] {
    press(SDL_CONTROLLER_BUTTON_START);
    step(30);
  };
  pause();
  ASSERT_TRUE(instance_exists<obj_ui_Pause>());
  push(SDL_CONTROLLER_AXIS_LEFTY);
  EXPECT_EQ(instance_first<obj_ui_Pause>()->menu.spos, 1) << "a held stick moves one row";
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(global.pauseGameState);

  pause();
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(room(), men_Main);
}

}  // namespace
}  // namespace ixla
