#pragma once

#include <future>
#include <memory>

#include "platform/engine.hpp"
#include "platform/graphics/gl_context.hpp"
#include "platform/graphics/window.hpp"

namespace ixla::engine {

/// A game as a player starts it: in a window of its own, on the real clock.
class Application {
 public:
  /// Throws std::runtime_error with a plain message: no display, no OpenGL 3.3, a damaged asset.
  Application(const char* title, const Catalogue& catalogue, RoomCode roomCode, const RunOptions& options);

  /// Plays until the window is closed or the game ends itself.
  void run() { engine_.run(window_); }

 private:
  // In this order, the assets load while the display comes up, and the renderer starts before the first step is due.
  std::shared_future<std::unique_ptr<const Assets>> assets_;
  GlContext context_;
  SystemClock clock_;
  Engine engine_;
  Window window_;
};

}  // namespace ixla::engine
