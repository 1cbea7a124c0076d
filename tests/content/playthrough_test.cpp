/*
 * Plays a recorded run through the real session and checks that it reaches the final statistics
 * with a real time. Its commands are checked first, so that the run cannot get there by anything
 * but input, a seed, steps and expectations.
 */
#include <set>
#include <sstream>

#include "session/replay.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

using Playthrough = GameTest;

TEST_F(Playthrough, FinishesTheGameByWhatAPlayerCanDo) {
  const std::string replay = engine::read_asset(sourceFolder() / "tests" / "playthrough.replay");
  const std::set<std::string> allowed{"#", "seed", "expect", "step", "press", "release", "tap", "mouse", "aim"};
  std::istringstream lines(replay);
  // The whole first word is the command, so a comment needs a space after its # sign.
  for (std::string command, rest; lines >> command && std::getline(lines, rest);) {
    ASSERT_TRUE(allowed.contains(command)) << command << rest;
  }

  ASSERT_NO_THROW(runReplay(session(), replay)) << "after changing a room or a rule, run: ixla-playthrough";
  EXPECT_EQ(count("obj_ui_FinalStats"), 1);
  EXPECT_TRUE(isRealTime(global.lvlTimeBestSFull));
}

}  // namespace
}  // namespace ixla
