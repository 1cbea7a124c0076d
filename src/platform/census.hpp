#pragma once

#include <atomic>

namespace ixla::engine {

/// Counts the living objects of one kind. A long run that holds more of them at its end than early on leaks them.
/// Drawings die on the renderer's thread too, so the count is atomic.
template <class Kind>
class Census {
 public:
  Census() noexcept { ++living_; }
  Census(const Census& /*other*/) noexcept { ++living_; }
  Census& operator=(const Census& /*other*/) noexcept = default;
  ~Census() { --living_; }

  static int living() { return living_; }

 private:
  static inline std::atomic<int> living_ = 0;
};

}  // namespace ixla::engine
