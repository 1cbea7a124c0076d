/*
 * Polls keys, gamepad buttons and stick pulses, and reduces them to a direction and a submit flag
 * for menus, or to a yes or no for text pages.
 */
#include "interface/menu_input.hpp"

#include "core/global_input.hpp"

namespace ixla {
namespace {

bool pushed(Key gameKey, Key menuKey, GamepadButton button, bool stickPulse) {
  return keyboard_check_pressed(gameKey) || keyboard_check_pressed(menuKey) || gamepad_button_check_pressed(button) ||
         stickPulse;
}

}  // namespace

MenuKeys readMenuKeys(Stick stick) {
  const obj_GlobalInput& input = globalInput();
  // This masks the stick alone; the directional pad is read in both cases.
  const bool byStick = stick == Stick::heeded;
  const bool kLeft = pushed(input.k_left, input.kd_left, gp_padl, byStick && input.gp_LS_Left);
  const bool kRight = pushed(input.k_right, input.kd_right, gp_padr, byStick && input.gp_LS_Right);
  const bool kUp = pushed(input.k_up, input.kd_up, gp_padu, byStick && input.gp_LS_Up);
  const bool kDown = pushed(input.k_down, input.kd_down, gp_padd, byStick && input.gp_LS_Down);
  // The jump key, the submit key and the face button count on release, but the shoulder button
  // counts as it goes down.
  const bool kSub = keyboard_check_released(input.k_jump) || keyboard_check_released(input.kd_submit) ||
                    gamepad_button_check_released(gp_face1) || gamepad_button_check_pressed(gp_shoulderlb);
  // Booleans subtract as 0 and 1: right alone gives 1, left alone -1, both together 0.
  return {.horizontal = kRight - kLeft, .vertical = kDown - kUp, .submit = kSub};
}

MenuKeys readFixedMenuKeys() {
  const bool up = keyboard_check_pressed(vk_up) || keyboard_check_pressed(key_of('W'));
  const bool down = keyboard_check_pressed(vk_down) || keyboard_check_pressed(key_of('S'));
  // The horizontal part keeps its default of 0, as left and right are not read here.
  return {.vertical = down - up, .submit = keyboard_check_released(vk_enter) || keyboard_check_released(vk_space)};
}

bool padConfirmPressed() {
  return gamepad_button_check_pressed(gp_face1) || gamepad_button_check_pressed(gp_shoulderlb);
}

bool pageTurnPressed() { return keyboard_check_pressed(globalInput().k_jump) || padConfirmPressed(); }

}  // namespace ixla
