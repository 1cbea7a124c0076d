/*
 * Translates sets of held keys into key changes, either fed to the running game or written as
 * replay commands. Both use the same table, so a rehearsed move and its replay press the same
 * keys.
 */
#include "routes/moves.hpp"

#include <array>
#include <string_view>

#include "platform/input/input_state.hpp"

namespace ixla::routes {
namespace {

struct KeyState {
  std::string_view name;
  Key key;
  bool held;
};

std::array<KeyState, 5> onKeyboard(Keys keys) {
  return {{{"A", key_of('A'), keys.side < 0},
           {"D", key_of('D'), keys.side > 0},
           {"W", key_of('W'), keys.up},
           {"S", key_of('S'), keys.down},
           {"Space", vk_space, keys.jump}}};
}

}  // namespace

std::string commandsBetween(Keys from, Keys to) {
  const auto before = onKeyboard(from);
  const auto after = onKeyboard(to);
  std::string commands;
  // Both arrays list the keys in the same order. From left to right with a jump gives "release A",
  // "press D", "press Space".
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i].held == after[i].held) continue;
    commands.append(after[i].held ? "press " : "release ").append(after[i].name) += '\n';
  }
  return commands;
}

void hold(Keys keys) {
  engine::Input& input = engine::Input::current();
  for (const KeyState& state : onKeyboard(keys)) {
    // A key that stays down is not set again.
    if (input.key(state.key).held() != state.held) input.set_key(state.key, state.held);
  }
}

std::vector<Keys> stepsOf(const Moves& moves) {
  std::vector<Keys> steps;
  for (const Move& move : moves) steps.insert(steps.end(), move.steps, move.keys);
  return steps;
}

}  // namespace ixla::routes
