/*
 * Separates input as it is fed from input as a step sees it. Switches queue their changes and show
 * one per step, while the wheel and gamepad values are copied over in begin_step.
 */
#include "platform/input/input_state.hpp"

#include <algorithm>
#include <cmath>

namespace ixla::engine {
namespace {

/// Two whole taps. More, drummed during a stall, would play on long after the player has let go.
constexpr int most_waiting_changes = 4;

}  // namespace

void Switch::set(bool down) {
  // An odd number of waiting changes ends in the opposite state. A press and release before a step
  // leave 2 waiting: the first step shows the press, the next the release.
  const bool willBeHeld = held_ != (waitingChanges_ % 2 == 1);
  if (down == willBeHeld) return;
  // Dropping two keeps the final state: a fifth change leaves 3, which is odd as well.
  if (++waitingChanges_ > most_waiting_changes) waitingChanges_ -= 2;
}

void Switch::begin_step() {
  changed_ = waitingChanges_ > 0;
  if (!changed_) return;
  held_ = !held_;
  --waitingChanges_;
}

void Input::set_key(Key key, bool down) {
  keys_[key].set(down);
  if (!down) return;
  // Of two keys pressed within one step, the later is the last key.
  std::erase(activeKeys_, key);
  activeKeys_.push_back(key);
}

void Input::set_pad_button(GamepadButton button, double value) {
  fedPad_.buttons[button] = value;
  // The first test keeps a resting trigger from counting as held at a threshold of 0.
  padButtons_[button].set(value > 0 && value >= threshold_);
}

void Input::release_pad() {
  fedPad_ = {};
  for (Switch& button : padButtons_) button.set(false);
}

void Input::release_all() {
  for (Switch& key : keys_) key.set(false);
  for (Switch& button : buttons_) button.set(false);
  release_pad();
}

void Input::begin_step() {
  begin_keyboard_step();
  for (Switch& button : buttons_) button.begin_step();
  wheel_ = fedWheel_;
  fedWheel_ = 0;
  for (Switch& button : padButtons_) button.begin_step();
  pad_ = fedPad_;
}

void Input::begin_keyboard_step() {
  heldKeys_.clear();
  anyKeyPressed_ = anyKeyReleased_ = false;
  // In order of pressing, so the latest press ends up as the last key.
  for (const Key code : activeKeys_) {
    Switch& key = keys_[code];
    key.begin_step();
    if (key.held()) heldKeys_.push_back(code);
    if (key.pressed()) lastKey_ = code;
    anyKeyPressed_ |= key.pressed();
    anyKeyReleased_ |= key.released();
  }
}

double Input::pad_axis(GamepadAxis axis) const { return std::abs(pad_.axes[axis]) < deadzone_ ? 0 : pad_.axes[axis]; }

void Input::set_threshold(double threshold) {
  threshold_ = threshold;
  for (const GamepadButton trigger : {gp_shoulderlb, gp_shoulderrb}) set_pad_button(trigger, fedPad_.buttons[trigger]);
}

}  // namespace ixla::engine
