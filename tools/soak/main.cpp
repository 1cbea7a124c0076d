#include <iostream>
#include <string>

#include "session/session.hpp"
#include "soak/monkey.hpp"

int main(int argc, char** argv) {
  using namespace ixla;
  if (argc != 3) {
    std::cerr << "usage: ixla-soak STEPS SEED    plays every room in turn with random input\n";
    return 2;
  }
  constexpr int stepsPerVisit = 1500;
  std::uint64_t seed = 0;
  try {
    const long wanted = std::stol(argv[1]);
    const auto firstSeed = std::stoull(argv[2]);
    long steps = 0;
    // The seed chooses the room too, so a failure is the first visit of a run from that seed.
    for (seed = firstSeed; steps < wanted; ++seed) {
      steps += soak(Room{static_cast<int>(seed % gameAssets().rooms.size())}, seed, stepsPerVisit);
    }
    std::cout << steps << " steps in " << seed - firstSeed << " visits, and the menu was reached after each\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "ixla-soak: seed " << seed << ": " << error.what() << '\n';
    return 1;
  }
}
