/*
 * Checks that recorded ways name their line and way when they fail in play, and that recording a
 * way yields either a replay or a fault. The recording tests look up a real way of a room by its
 * exact name, stop if it is missing, and alter a copy in its start, its goal or the kind of its
 * goal. The altered way then goes to record together with the fixture's session.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "routes/recording.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "support/game_test.hpp"

namespace ixla::routes {
namespace {

using RecordedWays = GameTest;

TEST_F(RecordedWays, FailAtTheLineOfADeathOrAFailedStepNamingTheWay) {
  const std::string holds = "# Recorded by hand.\n\n# a way that holds\nroom gs01_spawnCenter\nstep 10\n\n";
  struct Case {
    std::string way;
    std::string failure;  ///< A pattern.
  };
  const Case cases[]{
      // The player falls out of the room and comes back to where the way ends.
      {"# a fall\nroom gs01_spawnCenter\nclear\nstep 300\nexpect room gs01_spawnCenter\n",
       R"(the way "a fall", line 10: the player dies in gs01_spawnCenter at -?[0-9.]+ -?[0-9.]+)"},
      {"# a wrong turn\nroom gs01_spawnCenter\nstep 10\nexpect room men_Main\n",
       R"(the way "a wrong turn", line 10: the room is gs01_spawnCenter, not men_Main)"},
  };
  for (const Case& played : cases) {
    // The way that holds is played first, so the failure must be put down to the second way and
    // not to the first one in the text.
    EXPECT_THAT([&] { playWays(session(), holds + played.way); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex(played.failure)));
    // Once the ways are played, deaths are the game's own affair again.
    EXPECT_NO_THROW(play("room gs01_spawnCenter; clear; step 300"));
  }
}

TEST_F(RecordedWays, AreLeftOutIfThePlayerDiesOnThemNamingTheWay) {
  const std::vector<Way> ways = waysOf(roomNamed("gs01_spawnCenter"));
  const auto station = std::ranges::find(ways, "start 928 192 -> weapon station 856 172", &Way::name);
  ASSERT_NE(station, ways.end());
  // The station is reached alive, but the proof that it was drops the player out of the room.
  GoalKind deadly = *station->goal.kind;
  deadly.proof = "move obj_ixla 856 9999\nstep 1\n";
  Way way = *station;
  // A goal refers to its kind by pointer. The altered copy therefore has to outlive the recording,
  // and the kind that the room's other ways may share stays as it was.
  way.goal.kind = &deadly;

  const Recording recording = record(session(), way);
  // The name goes into the pattern as it is, which works while way names hold no characters that
  // are special in a regular expression.
  EXPECT_THAT(recording.fault, testing::MatchesRegex("found, but it fails in the whole game: the way \"" + way.name() +
                                                     "\", line [0-9]+: the player dies in gs01_spawnCenter at .+"));
  EXPECT_EQ(recording.replay, "");
}

TEST_F(RecordedWays, AWayThatCannotBeFoundOrBegunIsNotRecordedAndItsFaultIsNamed) {
  const std::vector<Way> ways = waysOf(roomNamed("gs01_spawnCenter"));
  const auto fromLeft = std::ranges::find(ways, "arrival 48 410 -> weapon station 856 172", &Way::name);
  ASSERT_NE(fromLeft, ways.end());
  // Alters a copy, so that each case starts from the same untouched way.
  const auto changed = [&](const std::function<void(Way&)>& change) {
    Way way = *fromLeft;
    change(way);
    return way;
  };
  const std::pair<Way, std::string> cases[]{
      {changed([](Way& way) {
         way.start.place = {8, 352};
       }),
       "the player begins inside the ground"},
      {changed([](Way& way) {
         way.start.place = {48, 9999};
       }),
       "the player dies where it begins"},
      // A goal that the room does not hold.
      {changed([](Way& way) {
         way.goal.place = {-500, -500};
       }),
       "(not found|sealed off); got as far as .+; came nearest at .+, [0-9]+ pixels away"},
  };
  for (const auto& [way, fault] : cases) {
    SCOPED_TRACE(fault);
    const Recording recording = record(session(), way);
    EXPECT_THAT(recording.fault, testing::MatchesRegex(fault));
    EXPECT_EQ(recording.replay, "");
  }
}

TEST_F(RecordedWays, OnlyTheEndingMayLieBehindTheDoorsAndItIsRecordedWithThemRemoved) {
  const std::vector<Way> ways = waysOf(roomNamed("gs01_lowerCenter"));
  const auto ending = std::ranges::find(ways, "arrival 48 170 -> end trigger 512 384", &Way::name);
  const auto target = std::ranges::find(ways, "arrival 48 170 -> bit box 512 864", &Way::name);
  ASSERT_NE(ending, ways.end());
  ASSERT_NE(target, ways.end());
  // Each goal as it is, and taken for what the other one is.
  GoalKind endingAsTarget = *ending->goal.kind;
  endingAsTarget.role = GoalKind::target;
  GoalKind targetAsEnding = *target->goal.kind;
  targetAsEnding.role = GoalKind::ending;
  // Keeps the address of the kind it is given, so both altered kinds are locals of the test and
  // live as long as the cases.
  const auto takenFor = [](Way way, const GoalKind& kind) {
    way.goal.kind = &kind;
    return way;
  };
  struct Case {
    const char* name;
    Way way;
    std::string fault;  ///< A pattern.
    bool opensTheDoors;
  };
  // The end trigger lies behind the doors and the bit box does not. With their roles swapped each
  // is refused for a different reason: an ending must need the doors opened, and a target must
  // not.
  const Case cases[]{
      {"the end trigger", *ending, "", true},
      {"the bit box as an ending", takenFor(*target, targetAsEnding), "can be reached while the doors are shut", false},
      {"the end trigger as a target", takenFor(*ending, endingAsTarget), "sealed off; got as far as .+", false},
  };
  for (const Case& recorded : cases) {
    SCOPED_TRACE(recorded.name);
    const Recording recording = record(session(), recorded.way);
    // The pattern has to match the whole text, so the empty one of the first case demands that
    // there be no fault.
    EXPECT_THAT(recording.fault, testing::MatchesRegex(recorded.fault));
    // The line break belongs to the search, so that an object whose name merely begins like the
    // door's is not taken for it.
    EXPECT_EQ(recording.replay.find("remove " + std::string(door) + '\n') != std::string::npos, recorded.opensTheDoors);
  }
}

}  // namespace
}  // namespace ixla::routes
