/*
 * Opens a resizable or hidden SDL window and gives it an OpenGL 3.3 core context. The constructor
 * starts SDL's video on first use, checks that a wanted display is real, and only then makes the
 * window and its context. Ending up without a context throws.
 */
#include "platform/graphics/gl_context.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/graphics/graphics.hpp"

namespace ixla::engine {
namespace {

/// With no display SDL falls back on a driver that shows nothing, and does not say so.
bool fell_back() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A hint naming the same driver means it was asked for: with SDL_VIDEODRIVER=dummy, `dummy` is
  // no fallback.
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

/// Video and the OpenGL driver stay up until the process ends: drivers leak when they are unloaded.
void start_video(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // `fell_back` relies on this: if the hint still said offscreen, a real window opened later would
  // pass the check and never be seen.
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw std::runtime_error(std::string("no display can be opened: ") + SDL_GetError());
  // SDL counts loads of the driver. This one is never released, so closing the last window does
  // not unload it.
  SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

GlContext::GlContext(const char* title, Display display)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  start_video(display == Display::offscreen);
  if (display == Display::real && fell_back()) throw std::runtime_error("no display can be opened");
  // SDL reads these attributes while making the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 kind = display == Display::real ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture_width, picture_height,
                                 SDL_WINDOW_OPENGL | kind));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw std::runtime_error(std::string("OpenGL 3.3 is not available: ") + SDL_GetError());
}

void GlContext::make_current() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

}  // namespace ixla::engine
