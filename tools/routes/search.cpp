#include "routes/search.hpp"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace ixla::routes {
namespace {

// A moment's promise is reckoned in steps; the lowest is followed up first.

/// Twice what running takes, which makes the search head for the goal instead of weighing every alternative.
constexpr float stepsPerPixel = 0.66F;
/// For each earlier moment much like it. This is what drives the search out of dead ends.
constexpr float crowdingCost = 40;
/// For each change of keys, so that ways are plain.
constexpr float fingerCost = 1;

/// When the goal is sealed off, all that is left to learn is where the gap is missing.
constexpr int sealedPatience = 30'000;

std::uint64_t pack(std::initializer_list<double> parts) {
  std::uint64_t packed = 0;
  for (const double part : parts) packed = packed * 2053 + static_cast<std::uint64_t>(static_cast<int>(part + 1024));
  return packed;
}

/// Moments that agree in this count as one.
std::uint64_t identityOf(const Motion& at, Keys held) {
  return pack({at.x / 4, at.y / 4, at.vx + 0.5, at.vy / 1.5, at.facing + 4.0 * at.inBall + 8.0 * held.jump});
}

/// Moments that agree in this crowd each other.
std::uint64_t likenessOf(const Motion& at) {
  return pack({at.x / 16, at.y / 16, at.vx / 4 + 0.5, at.onGround ? 0 : at.vy < 0 ? 1.0 : 2.0, 1.0 * at.inBall});
}

class Search {
 public:
  Search(const Course& course, const DistanceField& distances, const Manner& wanted)
      : body(*course.body), goals(course.goals), field(distances), manner(wanted), rehearsal(course) {}

  Finding run() {
    finding.sealedOff = field.isSealedOff({body.x, body.y});
    const int patience = finding.sealedOff ? std::min(manner.patience, sealedPatience) : manner.patience;
    consider({.motion = body.motion(), .held = manner.held});
    while (!open.empty() && !finding.moves && movesTried < patience) {
      const int best = open.top().second;
      open.pop();
      followUp(best);
    }
    return std::move(finding);
  }

 private:
  struct Node {
    Motion motion;
    Keys held;
    int parent = -1;
    float cost = 0;
  };

  void followUp(int index) {
    const Node node = nodes[index];
    for (const Keys keys : rehearsal.choices(node.motion, node.held)) {
      Move move{keys};
      ++movesTried;
      const Rehearsal::Result result = rehearsal.play(node.motion, node.held, move);
      if (result == Rehearsal::Result::fails) continue;
      const Motion after = body.motion();
      if (result == Rehearsal::Result::arrives || (manner.willDo && manner.willDo(after, keys))) {
        finding.moves = movesTo(index, move);
        return;
      }
      const float effort = (keys == node.held ? 0 : fingerCost) + (after.inBall ? manner.ballCost : 0);
      consider({after, keys, index, node.cost + stepsPerMove + effort});
    }
  }

  void consider(const Node& node) {
    const Motion& at = node.motion;
    if (!seen.insert(identityOf(at, node.held)).second) return;
    const float distance = field.at({at.x, at.y});
    takeNote(at, distance);
    open.emplace(node.cost + stepsPerPixel * distance + crowdingCost * crowds[likenessOf(at)]++, nodes.size());
    nodes.push_back(node);
  }

  void takeNote(const Motion& at, float distance) {
    if (distance < leastDistance) {
      leastDistance = distance;
      finding.furthest = {at.x, at.y};
    }
    for (const Trigger& goal : goals) {
      const double gap = point_distance(at.x, at.y, goal.thing->x, goal.thing->y);
      if (gap >= leastGap) continue;
      leastGap = gap;
      finding.nearest = {at.x, at.y};
    }
    if (at.onGround && at.vy == 0 && trodden.insert(pack({at.x / 16, at.y / 16})).second) {
      finding.footholds.push_back(at);
    }
  }

  Moves movesTo(int index, Move last) const {
    Moves moves{last};
    for (; nodes[index].parent >= 0; index = nodes[index].parent) moves.push_back({nodes[index].held});
    std::ranges::reverse(moves);
    return moves;
  }

  using Promise = std::pair<float, int>;

  const Runner& body;
  const std::vector<Trigger>& goals;
  const DistanceField& field;
  const Manner& manner;
  Rehearsal rehearsal;
  std::vector<Node> nodes;
  std::priority_queue<Promise, std::vector<Promise>, std::greater<>> open;
  std::unordered_set<std::uint64_t> seen;
  std::unordered_set<std::uint64_t> trodden;
  std::unordered_map<std::uint64_t, float> crowds;
  float leastDistance = std::numeric_limits<float>::max();
  double leastGap = std::numeric_limits<double>::max();
  int movesTried = 0;
  Finding finding;
};

}  // namespace

Finding search(const Course& course, int patience) {
  return search(course, DistanceField(course), {.patience = patience});
}

Finding search(const Course& course, const DistanceField& field, const Manner& manner) {
  return Search(course, field, manner).run();
}

}  // namespace ixla::routes
