#include <fstream>
#include <iostream>

#include "session/program.hpp"
#include "session/replay.hpp"
#include "session/session.hpp"

namespace ixla {
namespace {

// docs/CONTENT.md lists the commands in the same words, and tests/programs_test.sh holds the two together.
constexpr const char* usage =
    "[--saves DIR] FILE\n"
    "Runs the replay commands in FILE, or with - those on standard input:\n"
    "  step N: run N steps\n"
    "  press KEY, release KEY, tap KEY: A to Z, Space, Enter, Escape, Up, Down, Left, Right, F4, F9, MouseLeft, "
    "MouseRight; a tap takes two steps\n"
    "  mouse X Y, aim X Y: put the pointer on a pixel of the window; keep it on a point of the room\n"
    "  print room, print OBJECT, count OBJECT: look\n"
    "  expect room NAME, expect OBJECT N: fail unless so\n"
    "  shot FILE.png: the finished frame\n"
    "  seed N, room NAME, weapon N: seed the run; enter a room as play would; arm the player\n"
    "  spawn OBJECT X Y, move OBJECT X Y, remove OBJECT, clear: set the scene; clear leaves only the player\n";

bool run(const Arguments& arguments) {
  const bool keepsSaves = arguments.size() == 3 && arguments[0] == "--saves";
  if (!keepsSaves && (arguments.size() != 1 || arguments[0].starts_with("--"))) throw WrongUsage();
  const std::string& source = arguments.back();
  std::ifstream file;
  if (source != "-") {
    file.open(source);
    if (!file || std::filesystem::is_directory(source)) throw std::runtime_error("cannot read " + source);
  }

  Session session(keepsSaves ? arguments[1] : "");
  runReplay(session, file.is_open() ? file : std::cin, std::cout);
  return true;
}

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) { return ixla::runProgram(argc, argv, ixla::usage, ixla::run); }
