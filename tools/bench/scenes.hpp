#pragma once

#include <chrono>
#include <iostream>
#include <sstream>
#include <utility>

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

inline void playThrough(Session& session) {
  std::istringstream commands(engine::read_asset(sourceFolder() / "tests/playthrough.replay"));
  runReplay(session, commands, std::cout);
}

}  // namespace ixla
