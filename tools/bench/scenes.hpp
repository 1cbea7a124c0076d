/*
 * Times pieces of work, condenses lists of times into single figures, and sets up scenes in the
 * running game for the benchmarks. The statistics expect at least one time in the list.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/runtime/object.hpp"
#include "session/replay.hpp"
#include "session/session.hpp"

namespace ixla {

class Stopwatch {
 public:
  /// Milliseconds since the last lap.
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(start, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Sorts its own copy, so the caller's order survives. The index rounds down: of 10 times, 95
// percent gives index 9, the slowest, and 50 gives index 5, the upper of the middle two. Percent
// must stay below 100.
inline double percentile(std::vector<double> times, std::size_t percent) {
  std::ranges::sort(times);
  return times[times.size() * percent / 100];
}

inline double median(const std::vector<double>& times) { return percentile(times, 50); }

inline double mean(const std::vector<double>& times) {
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

/// Makes up for the instances of an object that have died, each at a new `place()`.
inline void keepAlive(const char* object, int count, const auto& place) {
  const ObjectType& type = *engine::find_type(object);
  for (int i = Instances<Instance>(type).count(); i < count; ++i) {
    const Point point = place();
    instance_create(floor(point.x), floor(point.y), type);
  }
}

inline void playThrough(Session& session) {
  std::istringstream commands(engine::read_asset(sourceFolder() / "tests/playthrough.replay"));
  runReplay(session, commands, std::cout);
}

}  // namespace ixla
