/*
 * Answers the game's questions about keys, mouse and gamepad from the current Input. The answers
 * are those of the step begun last, so they stay the same however often they are asked within it.
 */
#include "platform/input/input.hpp"

#include "platform/input/input_state.hpp"

namespace ixla {
namespace {

engine::Input& input() { return engine::Input::current(); }

}  // namespace

// vk_anykey is no key of its own here: it asks about all keys together, in the two functions below
// as well.
bool keyboard_check(Key key) { return key == vk_anykey ? !input().held_keys().empty() : input().key(key).held(); }
bool keyboard_check_pressed(Key key) {
  return key == vk_anykey ? input().any_key_pressed() : input().key(key).pressed();
}
bool keyboard_check_released(Key key) {
  return key == vk_anykey ? input().any_key_released() : input().key(key).released();
}
Key keyboard_lastkey() { return input().last_key(); }

bool mouse_check_button(MouseButton button) { return input().button(button).held(); }
bool mouse_check_button_pressed(MouseButton button) { return input().button(button).pressed(); }
bool mouse_check_button_released(MouseButton button) { return input().button(button).released(); }
// Notches are summed over a step, so equal turns up and down cancel out and neither function is
// true.
bool mouse_wheel_up() { return input().wheel() > 0; }
bool mouse_wheel_down() { return input().wheel() < 0; }

bool gamepad_button_check(GamepadButton button) { return input().pad_button(button).held(); }
bool gamepad_button_check_pressed(GamepadButton button) { return input().pad_button(button).pressed(); }
bool gamepad_button_check_released(GamepadButton button) { return input().pad_button(button).released(); }
double gamepad_button_value(GamepadButton button) { return input().pad_button_value(button); }
double gamepad_axis_value(GamepadAxis axis) { return input().pad_axis(axis); }
void gamepad_set_axis_deadzone(double deadzone) { input().set_deadzone(deadzone); }
// The triggers are judged again at once, but the outcome shows from the next step.
void gamepad_set_button_threshold(double threshold) { input().set_threshold(threshold); }

}  // namespace ixla
