#pragma once

#include <iosfwd>
#include <string>

namespace ixla {

class Session;

/// Runs replay commands, one a line, and writes what they print to `output`. A wrong line or a failed expectation
/// throws a std::runtime_error that names the line, counting from `firstLine` for commands cut from a longer replay.
void runReplay(Session& session, std::istream& commands, std::ostream& output, int firstLine = 1);
/// The same, for commands that print nothing of interest.
void runReplay(Session& session, const std::string& commands, int firstLine = 1);

}  // namespace ixla
