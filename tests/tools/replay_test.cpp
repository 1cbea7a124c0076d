/*
 * Checks the replay commands by running short scripts in a real game and comparing what they
 * print, throw or leave behind. An expect command inside a script throws when it does not hold, so
 * a call of play without an assertion around it is a check as well.
 */
#include <gmock/gmock.h>

#include "support/game_test.hpp"

namespace ixla {
namespace {

using Replay = GameTest;

TEST_F(Replay, AWrongLineEndsTheRunWithItsNumberAndTheReason) {
  const std::pair<std::string, std::string> cases[]{
      {"dance", "unknown command dance"},
      {"step", "the line ends too soon"},
      {"step -1", "unfit number -1"},
      {"step 1 2", "unexpected 2"},
      {"mouse 1 nan", "unfit number nan"},
      {"weapon 9", "unfit number 9"},
      {"tap a", "unknown key a"},
      {"room attic", "unknown room attic"},
      {"count obj_nobody", "unknown object obj_nobody"},
      {"move obj_ixla 0 0", "there is no obj_ixla"},
      {"remove obj_GlobalInput", "the game cannot run without obj_GlobalInput"},
      {"expect room men_Main", "the room is init_Logo, not men_Main"},
      {"expect obj_GlobalReg 2", "there are 1 of obj_GlobalReg, not 2"},
  };
  for (const auto& [line, reason] : cases) {
    // The comment, the blank and the step each count as a line, which makes the wrong one the
    // fourth. The room change after it must not run: it would let the later case "expect room
    // men_Main" hold.
    EXPECT_THAT([&] { play("# a comment; ; step 1 # another;" + line + "; room men_Main"); },
                testing::ThrowsMessage<std::runtime_error>("line 4: " + reason));
  }
}

TEST_F(Replay, PrintsAndCountsDescendantsOldestFirst) {
  arena();
  // Whole coordinates are printed without decimals and others with two, so 10.5 comes out as
  // 10.50.
  EXPECT_EQ(play("spawn obj_par_Enemy 10.5 20; print room; print obj_par_Entity; count obj_par_Entity"),
            "room gs01_spawnCenter\n"
            "obj_ixla 400 394 spr_ixla_R_idle\n"
            "obj_par_Enemy 10.50 20 spr_dev_par_entity\n"
            "obj_par_Entity 2\n");
}

TEST_F(Replay, ClearLeavesThePlayerTheControllersAndWhatWasSpawned) {
  play("room gs01_topLeft");
  // Without a solid to begin with, the count of 0 after the clearing would prove nothing.
  ASSERT_TRUE(instance_exists<obj_par_Solid>());
  play("spawn obj_par_Enemy 0 0; clear");
  play("expect obj_par_Solid 0; expect obj_par_lvlent_portal 0; expect obj_par_Enemy 1");
  play("expect obj_ixla 1; expect obj_lvldat_mainGridSetup 1");
}

TEST_F(Replay, RemoveRunsNoDestroy) {
  // This menu's Destroy would take its message box along.
  play("spawn obj_ui_newMap 0 0; remove obj_ui_newMap; expect obj_ui_newMap 0; expect obj_ui_textboxMSG 1");
}

TEST_F(Replay, MovePutsTheFirstOneThereAtRestEvenABlock) {
  arena();
  // The player is moved right after running, so speed left over would carry it off x 100 in the
  // next step.
  play("press D; step 20; release D; move obj_ixla 100 200; step 1");
  EXPECT_EQ(player().x, 100);
  // The floor goes too, so the moved block is the one thing that can catch the falling player.
  play("remove obj_par_Solid; spawn obj_sol_Block 0 0; move obj_sol_Block 96 240; step 60; expect obj_sol_Block 1");
  // The block's top is at 240, and the bottom of a box is its last pixel, hence 239.
  EXPECT_EQ(player().bbox().bottom, 239);
}

TEST_F(Replay, TheSeedDecidesTheRandomNumbers) {
  const auto firstDraw = [&](const std::string& seed) {
    play("seed " + seed);
    return random(1);
  };
  EXPECT_EQ(firstDraw("7"), firstDraw("7"));
  EXPECT_NE(firstDraw("7"), firstDraw("8"));
}

}  // namespace
}  // namespace ixla
