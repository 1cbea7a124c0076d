#pragma once

#include <functional>
#include <string>

namespace ixla {

class Session;

/// Drives a session, and writes down the replay commands that would do the same again.
class Transcript {
 public:
  explicit Transcript(Session& running) : session(running) {}

  void play(const std::string& commands);
  /// Steps until `isOver`. If that outlasts any cutscene, it throws a std::runtime_error with the complaint.
  void waitUntil(const std::function<bool()>& isOver, const char* complaint = "the game does not go on");

  const std::string& text() const { return written; }

 private:
  Session& session;
  std::string written;
};

}  // namespace ixla
