#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ixla::routes {

/// Fingers are no quicker than this: the keys stay as they are for so many steps.
inline constexpr int stepsPerMove = 5;

/// The keys that are held down.
struct Keys {
  std::int8_t side = 0;  ///< -1, 0 or 1.
  bool jump = false;
  bool up = false;
  bool down = false;

  bool operator==(const Keys&) const = default;
};

struct Move {
  Keys keys;
  int steps = stepsPerMove;
};

using Moves = std::vector<Move>;

/// Feeds the keys to the running game, to be seen from its next step.
void hold(Keys keys);

int stepsOf(const Moves& moves);
/// The replay commands that press and release the keys in which the two differ.
std::string changeKeys(Keys from, Keys to);
/// The replay commands that make these moves. They begin and end with no key held.
std::string commandsFor(const Moves& moves);

}  // namespace ixla::routes
