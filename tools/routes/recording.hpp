#pragma once

#include <string>

#include "routes/ways.hpp"

namespace ixla {
class Session;
}

namespace ixla::routes {

struct Recording {
  std::string replay;  ///< Empty if there is no way.
  double seconds = 0;
  std::string fault;  ///< What the room's designer must mend.
};

/// Finds a way, and plays it through in the whole game to be sure of it.
Recording record(Session& session, const Way& way);

/// Plays recorded ways, each headed by a comment, in the whole game. A failed line, or any death of the player, throws
/// a std::runtime_error that names the way and the line. It keeps the session's `afterStep` for itself meanwhile.
void playWays(Session& session, const std::string& replay);

}  // namespace ixla::routes
