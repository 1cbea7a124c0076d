/*
 * Passes commands to the session and keeps a text of them, in which each wait becomes a plain
 * count of steps that needs no condition.
 */
#include "session/transcript.hpp"

#include <stdexcept>

#include "session/replay.hpp"
#include "session/session.hpp"

namespace ixla {

void Transcript::play(const std::string& commands) {
  written += commands;
  runReplay(session, commands);
}

void Transcript::waitUntil(const std::function<bool()>& isOver, const char* complaint) {
  constexpr int longestWait = 3000;
  int steps = 0;
  for (; !isOver(); session.step()) {
    if (++steps == longestWait) throw std::runtime_error(complaint);
  }
  // A wait of 12 steps adds "step 12"; a condition already met adds nothing.
  if (steps > 0) written += "step " + std::to_string(steps) + '\n';
}

}  // namespace ixla
