#include <fstream>
#include <iostream>

#include "playthrough/recorder.hpp"
#include "routes/ways.hpp"

namespace ixla::playthrough {
namespace {

constexpr const char* usage =
    "usage: ixla-playthrough [--seed N] [--stage N]\n"
    "Plays the whole game with every enemy alive, and records it in tests/playthrough.replay.\n"
    "  --seed N   rolls other dice, in the game and in the search\n"
    "  --stage N  only tries that stage, 0 to 3\n"
    "A single stage, or a run that fails, is recorded in partial.replay beside the program instead.\n";

struct Options {
  int seed = 1;
  const Stage* only = nullptr;
};

std::optional<Options> optionsIn(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const double number = i + 1 < arguments.size() ? real(arguments[i + 1]).value_or(-1) : -1;
    if (arguments[i] == "--seed" && number >= 0 && number <= std::numeric_limits<int>::max()) {
      options.seed = static_cast<int>(number);
    } else if (arguments[i] == "--stage" && number >= 0 && number < stageCount) {
      options.only = &itinerary[static_cast<int>(number)];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

int record(const Options& options) {
  Recorder recorder(options.seed, std::cout);
  bool passed = true;
  try {
    options.only ? recorder.playOnly(*options.only) : recorder.playGame();
  } catch (const std::runtime_error& error) {
    std::cout << "   FAILED  " << routes::nameOf(room()) << ": " << error.what() << '\n';
    passed = false;
  }
  const std::filesystem::path file = passed && !options.only
                                         ? sourceFolder() / "tests" / "playthrough.replay"
                                         : gameAssets().catalogue.folder.parent_path() / "partial.replay";
  if (!(std::ofstream(file) << recorder.replay())) throw std::runtime_error("cannot write " + file.string());
  std::cout << "Wrote " << file.string() << '\n';
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace ixla::playthrough

int main(int argc, char** argv) try {
  using namespace ixla::playthrough;
  if (const auto options = optionsIn({argv + 1, argv + argc})) return record(*options);
  std::cerr << usage;
  return 2;
} catch (const std::exception& error) {
  std::cerr << "ixla-playthrough: " << error.what() << '\n';
  return 1;
}
