#include "session/program.hpp"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace ixla {

int runProgram(int argc, char** argv, std::string_view usage, bool (*work)(const Arguments&)) {
  const std::string name = std::filesystem::path(argv[0]).filename();
  try {
    return work({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const WrongUsage&) {
    std::cerr << "usage: " << name << ' ' << usage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ixla
