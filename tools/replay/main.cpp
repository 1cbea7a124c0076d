#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "session/replay.hpp"
#include "session/session.hpp"

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool keepsSaves = arguments.size() == 3 && arguments[0] == "--saves";
  if (arguments.size() != 1 && !keepsSaves) {
    std::cerr << "usage: ixla-replay [--saves DIR] FILE    (- reads standard input)\n";
    return 2;
  }
  const std::string& source = arguments.back();
  std::ifstream file;
  if (source != "-") {
    file.open(source);
    if (!file || std::filesystem::is_directory(source)) throw std::runtime_error("cannot read " + source);
  }

  ixla::Session session(keepsSaves ? arguments[1] : "");
  ixla::runReplay(session, file.is_open() ? file : std::cin, std::cout);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "ixla-replay: " << error.what() << '\n';
  return 1;
}
