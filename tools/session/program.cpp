/*
 * Gives tools a common frame: the exit status is 0 for success, 1 for failed work or an exception,
 * and 2 for wrong usage.
 */
#include "session/program.hpp"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace ixla {

int runProgram(int argc, char** argv, std::string_view usage, bool (*work)(const Arguments&)) {
  const std::string name = std::filesystem::path(argv[0]).filename();
  const auto tellUsage = [&](std::ostream& out, int status) {
    out << "usage: " << name << ' ' << usage;
    return status;
  };
  const Arguments arguments(argv + 1, argv + argc);
  if (arguments == Arguments{"--help"}) return tellUsage(std::cout, 0);
  try {
    return work(arguments) ? 0 : 1;
  } catch (const WrongUsage&) {
    return tellUsage(std::cerr, 2);
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // Without the flush, an error in writing buffered text could go unnoticed until the stream is
  // destroyed.
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ixla
