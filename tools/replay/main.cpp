#include <fstream>
#include <iostream>

#include "session/program.hpp"
#include "session/replay.hpp"
#include "session/session.hpp"

namespace ixla {
namespace {

constexpr const char* usage =
    "[--saves DIR] FILE\n"
    "Runs the replay commands in FILE, or with - those on standard input.\n";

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
