/*
 * Merges keyboard, mouse and gamepad into one Controls value per call. The unconditional reader
 * does the full reading, the held one blanks it while the player respawns, and the one for walking
 * then replaces up and down with its own rules. Nothing is remembered here between calls.
 */
#include "player/controls.hpp"

#include "core/global.hpp"
#include "core/global_input.hpp"

namespace ixla {
namespace {

bool held(Key key, GamepadButton pad, GamepadAxis axis, int side) {
  // `side` is the sign of the wanted direction: a stick at -0.8 with side -1 gives 0.8, which is
  // then compared with the threshold.
  return keyboard_check(key) || gamepad_button_check(pad) || gamepad_axis_value(axis) * side > stickThreshold;
}

void cancelOpposites(bool& one, bool& other) {
  if (one && other) one = other = false;
}

}  // namespace

Controls readControlsDeadOrAlive() {
  const obj_GlobalInput& input = globalInput();
  Controls controls{
      .moveLeft = held(input.k_left, gp_padl, gp_axislh, -1),
      .moveRight = held(input.k_right, gp_padr, gp_axislh, 1),
      .moveUp = held(input.k_up, gp_padu, gp_axislv, -1),
      .moveDown = held(input.k_down, gp_padd, gp_axislv, 1),
      .jumpPressed = keyboard_check_pressed(input.k_jump) || gamepad_button_check_pressed(gp_face1) ||
                     gamepad_button_check_pressed(gp_shoulderlb),
      .jumpReleased = keyboard_check_released(input.k_jump) || gamepad_button_check_released(gp_face1) ||
                      gamepad_button_check_released(gp_shoulderlb),
      .kickPressed = keyboard_check_pressed(input.k_kick) || gamepad_button_check_pressed(gp_face3) ||
                     mouse_check_button_pressed(mb_right),
      .kZoom = keyboard_check_pressed(input.k_zoom),
      .gpShoot = gamepad_button_value(gp_shoulderrb),
  };
  // Up and down may still both be set here; only the reader for walking cancels them.
  cancelOpposites(controls.moveLeft, controls.moveRight);
  return controls;
}

Controls readHeldControls() { return global.playerRespawning ? Controls{} : readControlsDeadOrAlive(); }

Controls readControlsOnFoot() {
  // The blank that readHeldControls returns would not be enough, since up and down are read afresh
  // below.
  if (global.playerRespawning) return {};
  const obj_GlobalInput& input = globalInput();
  Controls controls = readHeldControls();
  controls.moveUp = asksForUp();
  controls.moveDown = keyboard_check_pressed(input.k_down) || input.gp_LS_Down || gamepad_button_check_pressed(gp_padd);
  cancelOpposites(controls.moveUp, controls.moveDown);
  return controls;
}

bool asksForUp() {
  const obj_GlobalInput& input = globalInput();
  // The respawn state is not looked at here, so a caller must check it first.
  return keyboard_check(input.k_up) || input.gp_LS_Up || gamepad_button_check_pressed(gp_padu);
}

void sharpenGamepad() {
  gamepad_set_axis_deadzone(0.1);
  gamepad_set_button_threshold(0.1);
}

}  // namespace ixla
