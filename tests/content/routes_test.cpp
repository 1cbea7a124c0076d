/*
 * Checks room layouts in two ways. The recorded replay of a catalogued room must contain the
 * heading of every way that waysOf finds, and must then play through without an exception. A gated
 * room is tried from its entrances with a DistanceField: the goal must be reachable once the gate
 * is removed, and sealed off once blocks fill the box where the gate stood.
 */
#include "resources/catalogue.hpp"
#include "routes/distance_field.hpp"
#include "routes/recording.hpp"
#include "routes/ways.hpp"
#include "session/scene.hpp"
#include "session/words.hpp"
#include "support/game_test.hpp"

namespace ixla::routes {
namespace {

class RecordedRoutes : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(RecordedRoutes, WalkEveryWay) {
  const Room room = roomNamed(GetParam());
  const std::vector<Way> ways = waysOf(room);
  // A room without ways needs no route file, so this returns before one is read.
  if (ways.empty()) return;
  SCOPED_TRACE("after changing the room, run: ixla-routes " + nameOf(room));
  const std::string replay = engine::read_asset(routeFileOf(room));
  for (const Way& way : ways) {
    EXPECT_NE(replay.find(way.heading()), std::string::npos) << "not recorded: " << way.name();
  }
  EXPECT_NO_THROW(playWays(session(), replay));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RecordedRoutes, testing::ValuesIn(gameCatalogue().rooms),
                         [](const auto& room) { return std::string(room.param); });

/// Something that everyone on the way to a goal must pass.
struct Gate {
  std::string_view room;
  std::string_view object;
  std::string_view goal;  ///< A part of the name of the goal behind it.

  friend void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.room; }
};

class Gates : public GameTest, public testing::WithParamInterface<Gate> {
 protected:
  /// Blocks of ground over the box, and no further.
  static void wallUp(const Box& box) {
    // Gives the block positions that cover from..to, both ends included. With tiles of 16, 0..39
    // gives 0 and 16, then 24, which overlaps its neighbour so as to end on 39. A span shorter
    // than a tile gets one block, flush with its far end.
    const auto starts = [](int from, int to) {
      std::vector<int> found;
      for (int at = from; at + tile_size <= to + 1; at += tile_size) found.push_back(at);
      if (found.empty() || found.back() + tile_size <= to) found.push_back(to + 1 - tile_size);
      return found;
    };
    for (const int x : starts(box.left, box.right)) {
      for (const int y : starts(box.top, box.bottom)) spawn("obj_sol_Block", x, y);
    }
  }
};

TEST_P(Gates, CannotBeGotRound) {
  const Gate& gate = GetParam();
  const Room room = roomNamed(gate.room);
  const std::vector<Goal> goals = goalsOf(room);
  const auto behind =
      std::ranges::find_if(goals, [&](const Goal& goal) { return goal.name().find(gate.goal) != std::string::npos; });
  ASSERT_NE(behind, goals.end());
  for (const Entrance& entrance : entrancesOf(room)) {
    // Whoever comes from the room that the goal leads to arrives beyond the gate already.
    if (entrance.from == behind->link.goToRoom) continue;
    const Point arrival = entrance.link.arrival();
    const auto isSealedOff = [&] { return DistanceField(courseTo({*behind})).isSealedOff(arrival); };
    enterThrough(entrance);
    moveTo(player(), arrival);
    // Walls take the gate's place, whether it is a door or only a line on the floor.
    const Box box = first(gate.object).bbox();
    removeAll(objectNamed(gate.object));
    // Without this check, a goal that was unreachable anyway would pass the one after the walls go
    // up.
    EXPECT_FALSE(isSealedOff()) << "even an open gate bars the way from " << nameOf(entrance.from);
    wallUp(box);
    EXPECT_TRUE(isSealedOff()) << "the gate can be got round from " << nameOf(entrance.from);
  }
}

// The room alone names the case and GoogleTest wants unique names, so a second gate in one room
// would need a longer name.
INSTANTIATE_TEST_SUITE_P(, Gates,
                         testing::Values(Gate{"gs01_lowerCenter", door, "end trigger"},
                                         Gate{"rm_sc02_preboss", "obj_lvl_ent_PacifistCheck", "to gs01_hiveCenter"},
                                         Gate{"rm_sc03_hangar", "obj_lvl_ent_PacifistCheck", "to jl_0_0"}),
                         [](const auto& gate) { return std::string(gate.param.room); });

}  // namespace
}  // namespace ixla::routes
