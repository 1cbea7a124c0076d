#include "platform/notices.hpp"

#include <gmock/gmock.h>

#include "platform/runtime/clock.hpp"

namespace ixla::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double second = 1e6;

TEST(Notices, AreShownForSixSecondsOnceEachAndAFewAtATime) {
  SimulatedClock clock;
  Notices notices(clock);
  show_player("Progress cannot be saved: Permission denied");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED"));
  clock.sleep_until(5.9 * second);
  show_player("a second");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED", "A SECOND"));
  clock.sleep_until(6 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  // Said again while it is shown, it is shown for longer and once.
  show_player("a second");
  clock.sleep_until(11.9 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  for (const char* more : {"a third", "a fourth", "a fifth"}) show_player(more);
  EXPECT_THAT(notices.shown(), ElementsAre("A THIRD", "A FOURTH", "A FIFTH"));
  clock.sleep_until(18 * second);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

TEST(Notices, GoNowhereWhereNoGameRuns) {
  EXPECT_EQ(Notices::find(), nullptr);
  show_player("Progress cannot be saved: Permission denied");
  SimulatedClock clock;
  const Notices notices(clock);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

}  // namespace
}  // namespace ixla::engine
