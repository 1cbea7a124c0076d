/*
 * Checks arithmetic, text conversion, dice and step pacing against fixed results, among them
 * halves, swapped bounds, wrapped angles and tiny rounding errors.
 */
#include "platform/runtime/numbers.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/clock.hpp"
#include "platform/runtime/strings.hpp"

namespace ixla {
namespace {

TEST(Numbers, FollowTheEnginesRules) {
  EXPECT_EQ(round(6.5), 6);
  EXPECT_EQ(round(7.5), 8);
  // With the bounds swapped the last one wins: 5 passes 0, then is cut to -28.
  EXPECT_EQ(clamp(5, 0, -28), -28);
  EXPECT_EQ(whole_steps(-2.9999999999999), 2);
  EXPECT_TRUE(at_least(0.7 + 0.1, 0.8));
  EXPECT_EQ(lengthdir_x(10, 90), 0);
  EXPECT_EQ(lengthdir_y(10, 90), -10);
  EXPECT_EQ(point_direction(0, 0, 0, 5), 270);
  EXPECT_EQ(angle_difference(10, 350), 20);
  EXPECT_EQ(angle_difference(-370, 10), -20);
}

TEST(Numbers, TurnIntoTextAndBack) {
  EXPECT_EQ(string(99999), "99999");
  EXPECT_EQ(string(0.666), "0.67");
  EXPECT_EQ(string(-0.0), "0");
  EXPECT_EQ(real("-1.5 pixels"), -1.5);
  for (const char* text : {"", "pixels", "nan", "inf", "1e999"}) EXPECT_EQ(real(text), std::nullopt) << text;
}

TEST(Random, GivesKnownNumbersAndReachesBothEnds) {
  Random dice(0);
  EXPECT_DOUBLE_EQ(dice.unit(), 0.88331080821364261);
  std::set<int> rolled;
  for (int i = 0; i < 100; ++i) rolled.insert(dice.whole(2, -1));
  EXPECT_EQ(rolled, (std::set{-1, 0, 1, 2}));
}

TEST(Pacer, MakesUpForLatenessButNotForAStall) {
  engine::SimulatedClock clock;
  engine::Pacer pacer(clock);
  pacer.wait(50);
  clock.sleep_until(45'000);
  EXPECT_TRUE(pacer.is_behind());
  // At 50 steps a second each lasts 20'000 microseconds. The step due at 40'000 is already late at
  // 45'000, so this wait doesn't sleep and the next one still ends at 60'000.
  pacer.wait(50);
  pacer.wait(50);
  EXPECT_EQ(clock.now(), 60'000);

  clock.sleep_until(160'000);
  pacer.wait(50);
  EXPECT_EQ(pacer.delta(), 100'000);
  // After the stall the schedule starts anew from 160'000 instead of rushing through the missed
  // steps.
  pacer.wait(50);
  EXPECT_EQ(clock.now(), 180'000);
}

}  // namespace
}  // namespace ixla
