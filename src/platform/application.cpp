#include "platform/application.hpp"

namespace ixla::engine {

Application::Application(const char* title, const Catalogue& catalogue, RoomCode roomCode, const RunOptions& options)
    : assets_(std::async(std::launch::async, [catalogue] { return std::make_unique<const Assets>(catalogue); })),
      context_(title, GlContext::Display::real),
      engine_(*assets_.get(), roomCode, clock_, options),
      window_(context_, assets_.get()->pictures) {}

}  // namespace ixla::engine
