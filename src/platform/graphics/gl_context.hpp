#pragma once

#include <memory>

struct SDL_Window;

namespace ixla::engine {

/// A window with an OpenGL 3.3 context. Throws std::runtime_error with a message for the player.
class GlContext {
 public:
  enum class Display { real, offscreen };

  GlContext(const char* title, Display display);

  SDL_Window* window() const { return window_.get(); }
  void make_current() const;

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace ixla::engine
