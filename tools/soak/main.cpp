#include <iostream>

#include "session/program.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "soak/monkey.hpp"

namespace ixla {
namespace {

constexpr const char* usage =
    "STEPS SEED\n"
    "Plays every room in turn with random input.\n";

constexpr int stepsPerVisit = 1500;

/// The seed chooses the room too, so a visit that fails is the first of a run from its seed.
int visit(std::uint64_t seed) try {
  return soak(Room{static_cast<int>(seed % gameAssets().rooms.size())}, seed, stepsPerVisit);
} catch (const std::runtime_error& error) {
  throw std::runtime_error("seed " + std::to_string(seed) + ": " + error.what());
}

bool run(const Arguments& arguments) {
  if (arguments.size() != 2) throw WrongUsage();
  const auto wanted = numberIn<long>(arguments[0]);
  const auto firstSeed = numberIn<std::uint64_t>(arguments[1]);
  long steps = 0;
  std::uint64_t visits = 0;
  while (steps < wanted) steps += visit(firstSeed + visits++);
  std::cout << steps << " steps in " << visits << " visits, and the menu was reached after each\n";
  return true;
}

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) { return ixla::runProgram(argc, argv, ixla::usage, ixla::run); }
