/*
 * Finds ground that the player can reach but from which the search finds no way out. A first
 * search without goals roams the room and gathers footholds, which are grouped into stretches. A
 * second search then tries to leave from the middle of each stretch. The run-up must come first,
 * because both courses are built from the running room and its live body.
 */
#include "routes/traps.hpp"

#include <algorithm>

#include "routes/run_up.hpp"
#include "routes/search.hpp"

namespace ixla::routes {
namespace {

constexpr int roamingPatience = 200'000;
constexpr int escapePatience = 150'000;
/// Footholds this near to each other, with nothing between them, are on one stretch of ground.
constexpr double stride = 36;
constexpr double stepHeight = 17;

bool areNeighbours(const Instance& body, const Motion& a, const Motion& b) {
  // The rise may not exceed the distance across, nor 17. Footholds 30 apart may differ by 17 in
  // height, those 10 apart by only 10, and one straight above another is never a neighbour.
  return abs(a.x - b.x) <= stride && abs(a.y - b.y) <= std::min<double>(abs(a.x - b.x), stepHeight) &&
         !body.collision_line<obj_par_Solid>(a.x, a.y, b.x, b.y, true);
}

/// Takes the last foothold out of the list, with all the others on its stretch of ground.
Motion takeStretch(const Instance& body, std::vector<Motion>& footholds) {
  std::vector<Motion> stretch{footholds.back()};
  // The stretch grows while it is walked, so neighbours of neighbours join it too; an index stays
  // valid when the vector reallocates.
  for (std::size_t i = 0; i < stretch.size(); ++i) {
    const auto near = std::partition(footholds.begin(), footholds.end(),
                                     [&](const Motion& other) { return !areNeighbours(body, stretch[i], other); });
    stretch.insert(stretch.end(), near, footholds.end());
    footholds.erase(near, footholds.end());
    // This drops the foothold itself even if the line test did not count it as its own neighbour.
    // The list thus shrinks on every call, and the caller's loop ends.
    std::erase_if(footholds, [&](const Motion& other) { return other.x == stretch[i].x && other.y == stretch[i].y; });
  }
  std::ranges::sort(stretch, {}, &Motion::x);
  Motion middle = stretch[stretch.size() / 2];
  middle.vx = 0;
  return middle;
}

}  // namespace

std::vector<Point> findTraps(Session& session, Room room) {
  const std::vector<Way> ways = waysOf(room);
  const auto wayOut = std::ranges::find_if(ways, [](const Way& way) { return way.goal.endsVisit(); });
  if (wayOut == ways.end()) return {};
  runUpTo(session, *wayOut, Doors::shut);
  std::vector<Motion> footholds = search(courseTo({}), roamingPatience).footholds;

  std::vector<Goal> exits = goalsOf(room);
  std::erase_if(exits, [](const Goal& goal) { return !goal.endsVisit(); });
  const Course escape = courseTo(exits);
  std::vector<Point> traps;
  while (!footholds.empty()) {
    const Motion place = takeStretch(*escape.body, footholds);
    escape.body->resume(place);
    // Running out of moves counts as finding no way out.
    if (!search(escape, escapePatience).moves) traps.push_back({place.x, place.y});
  }
  return traps;
}

}  // namespace ixla::routes
