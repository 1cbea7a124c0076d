/*
 * Compares the route search with the game itself. Each case builds an arena with obstacles between
 * the player at x 300 and an info ball at x 1000, searches a course made from the same boxes, and
 * plays the moves found in that very room.
 */
#include "routes/search.hpp"
#include "support/game_test.hpp"

namespace ixla::routes {
namespace {

using RouteSearch = GameTest;

TEST_F(RouteSearch, FindsWhatTheWholeGameThenPlaysAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Box> ground;
    int spikes;  ///< Side by side on the floor, from x 500.
    bool passable;
  };
  const Case cases[]{
      {"a wall to climb", {{512, 96, 544, floorY}}, 0, true},
      {"a tunnel for the ball", {{512, 0, 640, floorY - 16}}, 0, true},
      {"spikes that only the ball clears", {}, 5, true},
      {"too many spikes", {}, 12, false},
      {"a wall up to the roof", {{512, 0, 544, floorY}}, 0, false},
  };
  for (const Case& room : cases) {
    SCOPED_TRACE(room.name);
    arena(300);
    for (const Box& box : room.ground) ground(box.left, box.top, box.right, box.bottom);
    Course course{.body = &player(), .canRoll = true};
    for (int i = 0; i < room.spikes; ++i) {
      // The spikes stand 32 pixels apart, so five cover 160 pixels and twelve cover 384.
      const auto& spikes = spawn("obj_lvl_ent_hz_spikes", 500 + 32 * i, floorY - 16);
      course.hazards.push_back(spikes.bbox());
    }
    course.goals = {{&spawn("obj_ent_infoBall", 1000, floorY - 10)}};

    const Finding finding = search(course, 20'000);
    // The search leaves the player where it was, for the moves to begin there.
    EXPECT_EQ(std::pair(player().x, player().y), std::pair(300.0F, static_cast<float>(standingY)));
    ASSERT_EQ(finding.moves.has_value(), room.passable);
    if (room.passable) play(commandsFor(stepsOf(*finding.moves)));
    // All rooms are played in one session, yet the count is 1 in each passable one: it starts over
    // with the arena.
    EXPECT_EQ(global.infoBallCount, room.passable ? 1 : 0);
    EXPECT_EQ(global.currentRetries, 0);
  }
}

}  // namespace
}  // namespace ixla::routes
