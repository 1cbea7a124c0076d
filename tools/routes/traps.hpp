#pragma once

#include <vector>

#include "routes/ways.hpp"

namespace ixla {
class Session;
}

namespace ixla::routes {

/// A place on each stretch of ground that can be reached alive, and from which no way out of the room is found.
std::vector<Point> findTraps(Session& session, Room room);

}  // namespace ixla::routes
