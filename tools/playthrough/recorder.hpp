#pragma once

#include <iosfwd>
#include <string>

#include "playthrough/itinerary.hpp"
#include "session/session.hpp"
#include "session/transcript.hpp"

namespace ixla::playthrough {

/// Plays the whole game on a fresh save, and writes down every command that it gives.
class Recorder {
 public:
  /// It tells `progress` how each room and each stage went.
  Recorder(int seed, std::ostream& progress);

  // These throw a std::runtime_error in a room that cannot be passed.

  void playGame();
  /// Goes straight to one stage, as no player could.
  void playOnly(const Stage& stage);
  /// As far as it has got.
  const std::string& replay() const { return script.text(); }

 private:
  void playStage(const Stage& stage);
  void passRoom(Room next, Weapon weapon);
  bool tryRoom(Room next, Weapon weapon);
  void turnPagesUntil(bool (*isOver)());

  Session session;
  Transcript script{session};
  Random dice;
  std::ostream& report;
};

}  // namespace ixla::playthrough
