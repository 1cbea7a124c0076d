/*
 * Pins down how the player moves on foot and in the ball, mostly as exact positions and speeds
 * after a counted number of steps. A pressed key stays down until the script releases it, so later
 * steps in a test still feel it. Since y grows downwards, a rise shows as a smaller y and a
 * negative vy. The player starts at x 400 on the floor, where standingY is 394.
 */
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Movement : public ArenaTest {
 protected:
  /// How far above the floor the player gets in the next steps.
  double highestWithin(int steps) {
    // Each round reads y before it steps, so the position after the last step is not looked at.
    // Callers allow enough steps for the peak to come earlier.
    double top = player().y;
    for (int i = 0; i < steps; ++i, step()) top = std::min<double>(top, player().y);
    return standingY - top;
  }
};

TEST_F(Movement, RunsInWholePixelsAndDropsTheFractions) {
  play("press D");
  // The speed grows by 0.25 a step and only its whole part moves the player: 0.25, 0.5 and 0.75
  // give nothing, 1.0 gives the first pixel, and 3.0 in the twelfth step takes 412 to 415.
  for (const int expected : {400, 400, 400, 401, 402, 403, 404, 406, 408, 410, 412, 415, 418, 421, 424}) {
    step();
    EXPECT_EQ(player().x, expected);
  }
  // Left and right together are neither.
  EXPECT_EQ(play("press A; step 10; print obj_ixla"), "obj_ixla 429 394 spr_ixla_R_idle\n");
}

/// Each speed grows by its acceleration or gravity and moves the player by its whole part, step after step.
TEST_F(Movement, FollowsItsSpeedsPixelByPixel) {
  struct Path {
    const char* how;
    // Swaps the arena's floor for one that ends at x 432.
    bool offALedge;
    std::vector<int> xs;
    std::vector<int> ys;  ///< One a step; a single one stands for all.
  };
  // The fraction is cut towards zero both ways. Rising at 5.3, 5.05 and 4.8 moves 5, 5 and 4
  // pixels, to 389, 384 and 380; speeds between -1 and 1 move nothing, hence the hang at 344. In
  // the ball, 0.75, 1.5 and 2.25 give 400, 401 and 403.
  const Path paths[]{
      // Up at 5.3 less 0.25 a step; below a pixel a step it hangs for eight steps; it lands on the floor.
      {"press Space", false, {400}, {389, 384, 380, 376, 372, 368, 365, 362, 359, 356, 354, 352, 350, 348, 347,
                                     346, 345, 344, 344, 344, 344, 344, 344, 344, 344, 344, 345, 346, 347, 348,
                                     350, 352, 354, 356, 359, 362, 365, 368, 372, 376, 380, 384, 389, 394, 394}},
      // Off the ledge at full speed it keeps its height until gravity has made a pixel a step.
      {"press D",
       true,
       {400, 400, 400, 401, 402, 403, 404, 406, 408, 410, 412, 415, 418, 421,
        424, 427, 430, 433, 436, 439, 442, 445, 448, 451, 454, 457, 460, 463},
       {394, 394, 394, 394, 394, 394, 394, 394, 394, 394, 394, 394, 394, 394,
        394, 394, 394, 394, 394, 394, 394, 394, 394, 395, 396, 397, 398, 400}},
      // The ball gains 0.75 a step up to 6.5.
      {"tap S; press D", false, {400, 401, 403, 406, 409, 413, 418, 424, 430, 436, 442}, {394}},
  };
  for (const Path& path : paths) {
    startOver();
    if (path.offALedge) {
      play("clear");
      ground(0, floorY, 432, floorY + tile_size);
    }
    play(path.how);
    // The longer list sets the number of steps; the index into the shorter one is held at its last
    // entry.
    for (size_t i = 0; i < std::max(path.xs.size(), path.ys.size()); ++i) {
      step();
      EXPECT_EQ(player().x, path.xs[std::min(i, path.xs.size() - 1)]) << path.how << ", step " << i + 1;
      EXPECT_EQ(player().y, path.ys[std::min(i, path.ys.size() - 1)]) << path.how << ", step " << i + 1;
    }
  }
}

TEST_F(Movement, JumpsAsHighAsTheKeyIsHeld) {
  play("press Space");
  // The full jump peaks at 394 - 344 = 50 and lands in its 44th step, so 60 steps cover the whole
  // arc.
  EXPECT_EQ(highestWithin(60), 50);
  play("release Space; step 1; tap Space");
  EXPECT_EQ(highestWithin(60), 7);
  play("tap S; press Space");
  EXPECT_EQ(highestWithin(60), 32);
  EXPECT_EQ(player().y, standingY);
}

TEST_F(Movement, SlidesDownAWallAndClimbsItByJumpingIntoIt) {
  wall(416);
  play("press D; press Space");
  ASSERT_GT(stepsUntil([] { return player().cRight && player().vy > 0; }), 0);
  const double speed = player().vy;
  play("release Space; step 1");
  // Sliding on the wall adds 0.15 a step to the fall, less than the 0.25 of free fall.
  EXPECT_DOUBLE_EQ(player().vy, speed + 0.15);
  EXPECT_EQ(player().sprite_index, spr_ixla_R_wall);

  for (int jump = 0; jump < 3; ++jump) {
    const double from = player().y;
    play("press Space; step 1");
    EXPECT_DOUBLE_EQ(player().vy, -6.36);
    // Gets the player off the wall first, as cRight could still hold from before the jump and end
    // the wait below at once. D stays down and brings it back.
    step(5);
    ASSERT_GT(stepsUntil([] { return player().cRight; }), 0);
    play("release Space; step 1");
    // Smaller means higher: each round must gain more than 48 pixels.
    EXPECT_LT(player().y, from - 48);
  }
}

TEST_F(Movement, PushingAwayFromAWallHoldsOnForTwoSteps) {
  wall(384);
  play("move obj_ixla 405 200; step 2; press D; step 2");
  EXPECT_EQ(player().vx, 0);
  step();
  EXPECT_EQ(player().vx, 0.5);
}

TEST_F(Movement, TheBallRollsFastThroughALowGapAndCannotStandUpInIt) {
  ground(480, floorY - 32, 560, floorY - 16);
  play("press D; step 60");
  EXPECT_EQ(player().x, 475);
  // W asks to stand up and stays down. Some ten steps at 6 pixels from 475 end well before the
  // block's right edge at 560, so the ball is still under it; once clear, the same held key takes
  // effect.
  play("tap S; step 6; press W; step 4");
  EXPECT_TRUE(player().inBall);
  EXPECT_EQ(player().vx, 6.5);
  step(20);
  EXPECT_FALSE(player().inBall);
  EXPECT_GT(player().x, 565);
}

TEST_F(Movement, FollowsSlopesWithoutLeavingTheGround) {
  play("spawn obj_slope1_soil_R 432 384; spawn obj_sol_Block 448 384; spawn obj_slope2_soil_L 464 384; press D");
  double top = standingY;
  for (int i = 0; i < 50; ++i, step()) {
    EXPECT_TRUE(player().onGround) << player().x;
    top = std::min<double>(top, player().y);
  }
  EXPECT_EQ(top, standingY - 16);
  EXPECT_EQ(player().y, standingY);
  // The run-up covers 12 pixels in 11 steps and the other 39 steps cover 3 each, as on flat
  // ground, so the slopes must not slow the player.
  EXPECT_EQ(player().x, 400 + 12 + 3 * 39);
}

TEST_F(Movement, ALandingRaisesItsDustAStepAfterTouchingDown) {
  play("move obj_ixla 400 380");
  ASSERT_GT(stepsUntil([] { return player().y == standingY; }), 0);
  play("expect obj_fx_Dust 0; step 1; expect obj_fx_Dust 4");
}

TEST_F(Movement, TheLegsFollowTheAimAndRunBackwardsUntilTheGunIsPutAway) {
  play("weapon 1; aim 100 382; press D; tap MouseLeft");
  EXPECT_EQ(player().sprite_index, spr_ixla_lower_L_runF);
  // Negative because the run plays backwards: the aim is to the left while D moves the player
  // right. The suffix matters, as -0.33F and the double -0.33 are different values.
  EXPECT_EQ(player().image_speed, -0.33F);
  EXPECT_EQ(stepsUntil([] { return player().sprite_index == spr_ixla_R_run; }), 58);
}

TEST_F(Movement, AJumpGoesThroughItsThreePoses) {
  play("press Space");
  for (const Sprite pose : {spr_ixla_R_jup, spr_ixla_R_jair, spr_ixla_R_jfall, spr_ixla_R_idle}) {
    // Taken anew each round, so a pose that is skipped or out of order fails the check.
    const Sprite before = player().sprite_index;
    stepsUntil([&] { return player().sprite_index != before; });
    EXPECT_EQ(player().sprite_index, pose);
  }
}

TEST_F(Movement, ACeilingEndsARiseAndOnlyAnEntityWhollyOutsideTheRoomEnds) {
  ground(384, floorY - 48, 416, floorY - 32);
  play("press Space; step 2");
  EXPECT_EQ(player().bbox().top, floorY - 32);
  EXPECT_EQ(player().vy, 0);
  play("spawn obj_par_Entity -15 50; spawn obj_par_Entity -16 50; step 1");
  // The entity at -15 still reaches into the room and stays, the one at -16 is gone, and the
  // player makes the second.
  EXPECT_EQ(instance_number<obj_par_Entity>(), 2);
}

TEST_F(Movement, EveryAimHasAFrame) {
  // On foot the circle is cut into 16 sectors of 22.5 degrees, and a border belongs to the next
  // one: 11.25 gives 1, and 348.75 wraps to 0. Angles outside the circle give 0 and are not
  // wrapped, as 400 would otherwise count as 40 and give 2. In the mech those borders give 12
  // instead.
  const std::tuple<double, int, int> cases[]{
      {0, 0, 0},     {11.25, 1, 12}, {90, 4, 4},       {225, 10, 10},   {270, 12, 12}, {303.75, 14, 12}, {315, 14, 11},
      {340, 15, 12}, {180, 8, 8},    {326.25, 15, 12}, {348.75, 0, 12}, {-5, 0, 0},    {400, 0, 0}};
  for (const auto& [angle, onFoot, inMech] : cases) {
    EXPECT_EQ(scr_actor_ixla_aim2Index(angle), onFoot) << angle;
    EXPECT_EQ(scr_actor_ixla_mech_aim2Index(angle), inMech) << angle;
  }
}

}  // namespace
}  // namespace ixla
