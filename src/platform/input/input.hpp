#pragma once

#include <cstdint>

namespace ixla {

/// A key's code, as the key file stores it. Letters and digits are their capitals' codes, by place on the keyboard.
enum Key : std::uint8_t {
  vk_nokey = 0,
  vk_anykey = 1,
  vk_backspace = 8,
  vk_tab = 9,
  vk_enter = 13,
  vk_shift = 16,
  vk_control = 17,
  vk_alt = 18,
  vk_escape = 27,
  vk_space = 32,
  vk_left = 37,
  vk_up = 38,
  vk_right = 39,
  vk_down = 40,
  vk_f1 = 112,
  vk_f4 = 115,
  vk_f9 = 120,
};

constexpr Key key_of(char capital) { return static_cast<Key>(capital); }

enum MouseButton { mb_left, mb_right };

enum GamepadButton {
  gp_face1,
  gp_face2,
  gp_face3,
  gp_face4,
  gp_shoulderl,
  gp_shoulderr,
  gp_shoulderlb,  ///< The left trigger.
  gp_shoulderrb,  ///< The right trigger.
  gp_select,
  gp_start,
  gp_padu,
  gp_padd,
  gp_padl,
  gp_padr,
};

enum GamepadAxis { gp_axislh, gp_axislv, gp_axisrh, gp_axisrv };

// A press or a release is seen for exactly one step.

bool keyboard_check(Key key);
bool keyboard_check_pressed(Key key);
bool keyboard_check_released(Key key);
Key keyboard_lastkey();

bool mouse_check_button(MouseButton button);
bool mouse_check_button_pressed(MouseButton button);
bool mouse_check_button_released(MouseButton button);
bool mouse_wheel_up();
bool mouse_wheel_down();

/// The pointer in the room; it moves with the view.
double mouse_x();
double mouse_y();
double device_mouse_x_to_gui();
double device_mouse_y_to_gui();

// There is one gamepad; while none is plugged in, it rests.

bool gamepad_button_check(GamepadButton button);
bool gamepad_button_check_pressed(GamepadButton button);
bool gamepad_button_check_released(GamepadButton button);
/// From 0 to 1.
double gamepad_button_value(GamepadButton button);
/// From -1 (left, up) to 1, and 0 inside the dead zone.
double gamepad_axis_value(GamepadAxis axis);
void gamepad_set_axis_deadzone(double deadzone);
/// How far a trigger must be pulled to count as held.
void gamepad_set_button_threshold(double threshold);

}  // namespace ixla
