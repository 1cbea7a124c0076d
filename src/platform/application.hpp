#pragma once

#include <future>
#include <memory>
#include <string>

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
  void run() { game_.get()->engine.run(window_); }

 private:
  /// All that needs no display.
  struct Game {
    Game(const Catalogue& catalogue, RoomCode roomCode, const RunOptions& options)
        : assets(catalogue), engine(assets, roomCode, clock, options) {}

    Assets assets;
    SystemClock clock;
    Engine engine;
  };

  // In this order, the assets load and the sound device opens while the display comes up.
  std::shared_future<std::unique_ptr<Game>> game_;
  GlContext context_;
  Window window_;
};

}  // namespace ixla::engine
