#include "resources/catalogue.hpp"
#include "routes/ways.hpp"
#include "session/words.hpp"
#include "support/game_test.hpp"

namespace ixla::routes {
namespace {

class RecordedRoutes : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(RecordedRoutes, WalkEveryWay) {
  const Room room = roomNamed(GetParam());
  const std::vector<Way> ways = waysOf(room);
  if (ways.empty()) return;
  SCOPED_TRACE("after changing the room, run: ixla-routes " + nameOf(room));
  const std::string replay = engine::read_asset(routeFileOf(room));
  for (const Way& way : ways) {
    EXPECT_NE(replay.find(way.heading()), std::string::npos) << "not recorded: " << way.name();
  }
  EXPECT_NO_THROW(play(replay));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RecordedRoutes, testing::ValuesIn(gameCatalogue().rooms),
                         [](const auto& room) { return std::string(room.param); });

}  // namespace
}  // namespace ixla::routes
