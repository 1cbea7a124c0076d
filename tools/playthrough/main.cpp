/*
 * Reads the options, has the recorder play the game or one stage, and writes the replay to a file.
 * A failed run is written too, up to where it stopped, and the result goes back to runProgram.
 */
#include <iostream>

#include "playthrough/recorder.hpp"
#include "session/program.hpp"
#include "session/words.hpp"

namespace ixla::playthrough {
namespace {

constexpr const char* usage =
    "[--seed N] [--stage N]\n"
    "Plays the whole game with every enemy alive, and records it in tests/playthrough.replay.\n"
    "  --seed N   rolls other dice, in the game and in the search\n"
    "  --stage N  only tries that stage, 0 to 3\n"
    "A single stage, or a run that fails, is recorded in partial.replay beside the program instead.\n";

struct Options {
  int seed = 1;
  const Stage* only = nullptr;
};

Options optionsIn(const Arguments& arguments) {
  // Each option takes one value, so an odd count is refused before arguments[i + 1] could run past
  // the end. A repeated option overrides the earlier one.
  if (arguments.size() % 2 != 0) throw WrongUsage();
  Options options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (arguments[i] == "--seed") {
      options.seed = numberIn<int>(arguments[i + 1]);
    } else if (arguments[i] == "--stage") {
      // The range check keeps the index inside the itinerary.
      options.only = &itinerary[numberIn(arguments[i + 1], 0, maxlvls)];
    } else {
      throw WrongUsage();
    }
  }
  return options;
}

bool run(const Arguments& arguments) {
  const Options options = optionsIn(arguments);
  Recorder recorder(options.seed, std::cout);
  bool passed = true;
  try {
    options.only ? recorder.playOnly(*options.only) : recorder.playGame();
  } catch (const std::runtime_error& error) {
    std::cout << "   FAILED  " << nameOf(room()) << ": " << error.what() << '\n';
    passed = false;
  }
  const std::filesystem::path programFolder = gameAssets().catalogue.folder.parent_path();
  // Nothing but a complete, successful run may replace the replay in tests.
  const bool isWhole = passed && !options.only;
  const auto file = isWhole ? sourceFolder() / "tests/playthrough.replay" : programFolder / "partial.replay";
  writeFile(file, recorder.replay());
  std::cout << "Wrote " << file.string() << '\n';
  return passed;
}

}  // namespace
}  // namespace ixla::playthrough

int main(int argc, char** argv) {
  return ixla::runProgram(argc, argv, ixla::playthrough::usage, ixla::playthrough::run);
}
