#include "playthrough/trials.hpp"

#include <algorithm>
#include <cmath>

#include "core/global.hpp"
#include "playthrough/copy.hpp"
#include "session/replay.hpp"

namespace ixla::playthrough {
namespace {

using routes::stepsPerMove;

// A round mends the last stretch of a trial. Each round that gets no further doubles the stretch, and then starts over.
constexpr int trialsPerRound = 24;
constexpr int shortestStretch = 60;  // steps
constexpr int doublings = 5;
constexpr int mostVainRounds = 60;

// In steps of work.
/// What counts as getting further.
constexpr double headway = 40;
/// A trial that is about this much worse may still be built on, since some dangers take two dodges.
constexpr double leniency = 12;
/// For each step taken, so that dawdling does not pile up.
constexpr double dawdlingCost = 0.1;

/// A pilot that gets nowhere for so many steps is lost.
constexpr int longestStall = 900;

double costOf(const Trial& trial) { return trial.back().workLeft + dawdlingCost * trial.size(); }

/// What the player does instead of following the pilot: holds its ground, or tries a few keys.
std::vector<Keys> improvise(Random& dice) {
  std::vector<Keys> steps;
  const auto holdFor = [&](Keys keys, int mostMoves) {
    steps.insert(steps.end(), stepsPerMove * dice.whole(1, mostMoves), keys);
  };
  const auto anySide = [&] { return static_cast<std::int8_t>(dice.whole(-1, 1)); };
  if (dice.whole(0, 3) == 0) {
    holdFor({.side = anySide(), .up = true}, 3);
    holdFor({}, 24);
    return steps;
  }
  for (int bouts = dice.whole(1, 3); bouts > 0; --bouts) {
    const int form = dice.whole(0, 4);
    holdFor({.side = anySide(), .jump = dice.whole(0, 1) == 0, .up = form == 0, .down = form == 1}, 5);
  }
  return steps;
}

/// Plays on the game of whichever process it is in, and keeps the trial that has led there.
class Trier {
 public:
  Trier(Session& running, Pilot& steering, std::uint64_t seed) : session(running), pilot(steering), dice(seed) {}

  Trial run() {
    Trial current = inCopy<Beat>([&] { return playOn({}); });
    Trial furthest = current;
    for (int vainRounds = 0; !current.back().hasArrived; ++vainRounds) {
      if (vainRounds == mostVainRounds) return furthest;
      dice = Random(dice.whole(0, std::numeric_limits<int>::max() - 1));
      current = inCopy<Beat>([&] { return mend(current, shortestStretch << vainRounds % doublings); });
      if (current.back().workLeft > furthest.back().workLeft - headway) continue;
      furthest = current;
      vainRounds = -1;
    }
    return current;
  }

 private:
  Trial mend(Trial current, int stretch) {
    const double goodEnough = current.back().workLeft - headway;
    repeat(current, std::max<int>(current.size() - stretch, 0));
    for (int i = 0; i < trialsPerRound && current.back().workLeft > goodEnough; ++i) {
      const int branch = dice.whole(played.size(), current.size() - 1);
      const std::vector<Keys> dodge = improvise(dice);
      Trial other = inCopy<Beat>([&] {
        repeat(current, branch);
        return playOn(dodge);
      });
      if (other.back().hasArrived) return other;
      if (costOf(other) < costOf(current) - leniency * std::log(1 - dice.unit())) current = std::move(other);
    }
    return current;
  }

  void repeat(const Trial& trial, std::size_t length) {
    while (played.size() < length) take(trial[played.size()]);
  }

  Trial playOn(const std::vector<Keys>& dodge) {
    // Until the pilot has found a way again, a dodge has gained nothing.
    double workLeft = played.empty() ? pilot.workLeft() : played.back().workLeft;
    double leastWork = workLeft;
    const Room tried = room();
    for (int step = 0, stall = 0; stall < longestStall; ++step, ++stall) {
      const bool isDodging = step < std::ssize(dodge) && !global.playerLocked;
      Hands hands = held();
      const std::optional<Keys> keys = isDodging ? dodge[step] : pilot.steer(hands.keys);
      if (keys && !isDodging) workLeft = pilot.workLeft();
      if (workLeft < leastWork) stall = 0;
      leastWork = std::min(leastWork, workLeft);

      hands.keys = keys.value_or(Keys{});
      pilot.fight(hands);
      take({hands, workLeft, {global.pX, global.pY}, isDodging && step == 0});
      if (!keys || global.playerRespawning) break;
      played.back().hasArrived = pilot.hasArrived();
      if (played.back().hasArrived || room() != tried) break;
    }
    return played;
  }

  Hands held() const { return played.empty() ? Hands{} : played.back().hands; }

  void take(const Beat& beat) {
    if (beat.hands != held()) runReplay(session, commandsBetween(held(), beat.hands));
    session.step();
    played.push_back(beat);
  }

  Session& session;
  Pilot& pilot;
  Random dice;
  Trial played;
};

}  // namespace

Trial findTrial(Session& session, Pilot& pilot, std::uint64_t seed) { return Trier(session, pilot, seed).run(); }

}  // namespace ixla::playthrough
