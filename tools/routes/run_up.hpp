#pragma once

#include <string>

#include "routes/ways.hpp"

namespace ixla {
class Session;
}

namespace ixla::routes {

enum class Doors { shut, removed };

/// Brings the game to where a way begins: enemies gone, cutscenes over, the body at rest on the ground. Returns the
/// replay commands that did it. Throws a std::runtime_error if the body never gets to stand.
std::string runUpTo(Session& session, const Way& way, Doors doors);

}  // namespace ixla::routes
