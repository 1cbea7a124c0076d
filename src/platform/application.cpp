#include "platform/application.hpp"

namespace ixla::engine {

Application::Application(const char* title, const Catalogue& catalogue, RoomCode roomCode, const RunOptions& options)
    : game_(std::async(std::launch::async, [=] { return std::make_unique<Game>(catalogue, roomCode, options); })),
      context_(title, GlContext::Display::real),
      window_(context_, game_.get()->assets.pictures) {}

}  // namespace ixla::engine
