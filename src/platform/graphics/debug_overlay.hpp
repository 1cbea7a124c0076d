#pragma once

#include <chrono>

#include "platform/graphics/surface.hpp"

namespace ixla::engine {

/// Shows how many steps a second really pass, and how many draw calls a frame takes.
class DebugOverlay {
 public:
  /// Call once a step.
  void draw(const Texture& lastFrame);

 private:
  std::chrono::steady_clock::time_point countedSince_ = std::chrono::steady_clock::now();
  int steps_ = 0;
  int rate_ = 0;
};

}  // namespace ixla::engine
