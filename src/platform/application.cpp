/*
 * Starts the game's loading beside the display's, and reports errors to the console and in a box.
 */
#include "platform/application.hpp"

#include <SDL.h>

#include <cctype>
#include <iostream>

namespace ixla::engine {

// `game_` is started first, and `get` waits for it before the window takes the pictures. An
// exception from the loading thread is thrown again there.
Application::Application(const char* title, const Catalogue& catalogue, RoomCode roomCode, const RunOptions& options)
    : game_(std::async(std::launch::async, [=] { return std::make_unique<Game>(catalogue, roomCode, options); })),
      context_(title, GlContext::Display::real),
      window_(context_, game_.get()->assets.pictures) {}

void tell_player(const char* heading, std::string reason) {
  std::cerr << heading << ": " << reason << '\n';
  // A sentence of its own in the box.
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, heading, reason.c_str(), nullptr);
}

}  // namespace ixla::engine
