#include "platform/graphics/window.hpp"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <csignal>
#include <optional>

#include "platform/graphics/gl_context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/input/events.hpp"
#include "platform/input/input_state.hpp"

namespace ixla::engine {
namespace {

constexpr unsigned back_buffer = 0;

std::atomic<bool> askedToQuit = false;

void handle_quit_signals(void (*handler)(int)) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, handler);
}

/// A pointer on the black bars counts as on the picture's edge.
Point to_picture(SDL_Window* window, int x, int y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const Box place = fit_picture(width, height);
  return {clamp(1.0 * (x - place.left) * picture_width / place.width(), 0, picture_width - 1),
          clamp(1.0 * (y - place.top) * picture_height / place.height(), 0, picture_height - 1)};
}

/// Left to itself, the allocator learns to keep freed blocks as large as a texture, and the process only ever grows.
void hand_back_large_blocks() {
  constexpr int large_block = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, large_block);
  malloc_trim(0);
}

/// Waiting for a display that is slower than the game would slow the game down.
bool keeps_up(SDL_Window* window) {
  constexpr int slowest_rate = 59;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode.refresh_rate == 0 || mode.refresh_rate >= slowest_rate;
}

}  // namespace

struct Window::Parts {
  Parts(const GlContext& opened, const Pictures& pictures) : context(opened), renderer(pictures) {}

  const GlContext& context;
  Renderer renderer;
  InputEvents events;
  std::optional<bool> vsync;
};

QuitSignals::QuitSignals() {
  // A second signal ends even a game that no longer steps.
  handle_quit_signals([](int signal) {
    askedToQuit = true;
    std::signal(signal, SIG_DFL);
  });
}

QuitSignals::~QuitSignals() {
  handle_quit_signals(SIG_DFL);
  askedToQuit = false;
}

Window::Window(const GlContext& context, const Pictures& pictures)
    : parts_(std::make_unique<Parts>(context, pictures)) {
  hand_back_large_blocks();
  SDL_SetWindowMinimumSize(parts_->context.window(), picture_width / 4, picture_height / 4);
  // Keys are read by their place; an input method would swallow some of them.
  SDL_StopTextInput();
}

Window::~Window() { parts_->context.make_current(); }

bool Window::poll(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) askedToQuit = true;
    if (event.type == SDL_MOUSEMOTION) {
      input.move_pointer(to_picture(parts_->context.window(), event.motion.x, event.motion.y));
    }
    parts_->events.feed(event, input);
  }
  return !askedToQuit;
}

void Window::present(const Graphics& graphics) {
  SDL_Window* window = parts_->context.window();
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return;
  parts_->context.make_current();
  if (const bool vsync = graphics.vsync() && keeps_up(window); parts_->vsync != vsync) {
    parts_->vsync = vsync;
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  }
  SDL_ShowCursor(graphics.shows_cursor_sprite() ? SDL_DISABLE : SDL_ENABLE);
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  parts_->renderer.show(graphics.frame(), back_buffer, width, height);
  SDL_GL_SwapWindow(window);
}

}  // namespace ixla::engine
