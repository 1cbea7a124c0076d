#pragma once

#include <algorithm>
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

/// The keys of each step.
std::vector<Keys> stepsOf(const Moves& moves);
/// The replay commands that press and release the keys in which the two differ.
std::string commandsBetween(Keys from, Keys to);

/// The replay commands for what is held in each of these steps. They begin and end with nothing held.
template <class Held>
std::string commandsFor(const std::vector<Held>& steps) {
  std::string commands;
  Held held;
  for (auto step = steps.begin(); step != steps.end();) {
    commands += commandsBetween(held, *step);
    held = *step;
    const auto change = std::find_if(step, steps.end(), [&](const Held& next) { return next != held; });
    commands += "step " + std::to_string(change - step) + '\n';
    step = change;
  }
  return commands + commandsBetween(held, Held{});
}

}  // namespace ixla::routes
