/*
 * Takes the chosen rooms one after another through a single session: it tries to record each way,
 * writes what was found to the room's route file and, if asked, looks for traps. A failure is
 * printed and remembered but does not stop the rest, and the program's result is good only if
 * nothing failed.
 */
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "routes/recording.hpp"
#include "routes/traps.hpp"
#include "session/program.hpp"
#include "session/session.hpp"
#include "session/words.hpp"

namespace ixla::routes {
namespace {

constexpr const char* usage =
    "[--traps] [ROOM...]\n"
    "Finds every way through the rooms (all of them, if none is named) and records it in tests/routes/.\n"
    "  --traps  also lists ground that can be reached alive, and from which there is no way out\n";

/// Tells whether all is well with the room.
bool recordWays(Session& session, Room room) {
  std::string file = "# Recorded by `ixla-routes " + nameOf(room) + "`.\n";
  bool sound = true;
  for (const Way& way : waysOf(room)) {
    const Recording recording = record(session, way);
    // Replay and fault are looked at separately, since a recording can have both: an ending that
    // is reached with the doors shut is written down and still counts as failed.
    if (!recording.replay.empty()) file += '\n' + recording.replay;
    if (recording.fault.empty()) {
      std::cout << std::setw(7) << recording.seconds << " s  " << way.name() << std::endl;
    } else {
      std::cout << "   FAILED  " << way.name() << ": " << recording.fault << std::endl;
      sound = false;
    }
  }
  writeFile(routeFileOf(room), file);
  return sound;
}

bool checkForTraps(Session& session, Room room) {
  const std::vector<Point> traps = findTraps(session, room);
  for (const Point trap : traps) std::cout << "     TRAP  no way out from " << nameOf(trap) << '\n';
  if (traps.empty()) std::cout << "           no traps\n";
  return traps.empty();
}

bool run(const Arguments& arguments) {
  Arguments names = arguments;
  // Takes the option out wherever it stands, so that only room names should be left.
  const bool withTraps = std::erase(names, "--traps") > 0;
  const engine::Names& known = gameAssets().catalogue.rooms;
  if (names.empty()) names.assign(known.begin(), known.end());
  std::vector<Room> rooms;
  // All names are gone through before the session starts, so an unknown option stops the program
  // before any route file is written.
  for (const std::string& name : names) {
    if (name.starts_with('-')) throw WrongUsage();
    rooms.push_back(roomNamed(name));
  }

  Session session;
  std::cout << std::fixed << std::setprecision(1);
  bool sound = true;
  for (const Room room : rooms) {
    const bool hasWays = !waysOf(room).empty();
    std::cout << nameOf(room) << (hasWays ? "\n" : " has no ways\n");
    // The call is made even when an earlier room has failed, which a short-circuiting && would
    // prevent.
    if (hasWays) sound &= recordWays(session, room);
    if (hasWays && withTraps) sound &= checkForTraps(session, room);
  }
  return sound;
}

}  // namespace
}  // namespace ixla::routes

int main(int argc, char** argv) { return ixla::runProgram(argc, argv, ixla::routes::usage, ixla::routes::run); }
