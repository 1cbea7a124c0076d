#include "platform/runtime/clock.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ixla::engine {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

/// Lateness beyond this is a stall.
constexpr double longest_lag = 50'000;
/// A suspended machine must not burn every fuse in one step.
constexpr double longest_delta = 250'000;

}  // namespace

double SystemClock::now() const {
  static const auto start = std::chrono::steady_clock::now();
  return Microseconds(std::chrono::steady_clock::now() - start).count();
}

void SystemClock::sleep_until(double time) { std::this_thread::sleep_for(Microseconds(time - now())); }

void Pacer::wait(int stepsPerSecond) {
  period_ = 1e6 / stepsPerSecond;
  due_ += period_;
  clock_.sleep_until(due_);
  const double now = clock_.now();
  if (now - due_ > longest_lag) due_ = now;
  delta_ = std::min(now - lastStep_, longest_delta);
  lastStep_ = now;
}

}  // namespace ixla::engine
