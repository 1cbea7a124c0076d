/*
 * Sorts SDL events by type and passes them to Input as keys, mouse buttons, wheel notches and
 * gamepad values. It remembers which scancodes are down, since several can stand for one key, and
 * which gamepad is open, since events from others are ignored. Losing the focus or the gamepad
 * releases what was held, because the matching release events may not arrive.
 */
#include "platform/input/events.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/input/input_state.hpp"
#include "platform/input/keymap.hpp"

namespace ixla::engine {
namespace {

// Buttons without a counterpart give nothing, and the caller drops their events.
std::optional<GamepadButton> pad_button_of(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return gp_face1;
    case SDL_CONTROLLER_BUTTON_B: return gp_face2;
    case SDL_CONTROLLER_BUTTON_X: return gp_face3;
    case SDL_CONTROLLER_BUTTON_Y: return gp_face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return gp_shoulderl;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return gp_shoulderr;
    case SDL_CONTROLLER_BUTTON_BACK: return gp_select;
    case SDL_CONTROLLER_BUTTON_START: return gp_start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return gp_padu;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return gp_padd;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return gp_padl;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return gp_padr;
    default: return std::nullopt;
  }
}

void feed_pad_button(const SDL_ControllerButtonEvent& event, Input& input) {
  // The pressed state becomes 1 or 0, the same scale that the triggers use.
  if (const auto button = pad_button_of(event.button)) input.set_pad_button(*button, event.state == SDL_PRESSED);
}

void feed_pad_axis(const SDL_ControllerAxisEvent& event, Input& input) {
  // SDL's axes run from -32768 to 32767, so full left would come out slightly below -1 without the
  // limit.
  const double value = std::max(-1.0, event.value / double{SDL_JOYSTICK_AXIS_MAX});
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: input.set_pad_axis(gp_axislh, value); break;
    case SDL_CONTROLLER_AXIS_LEFTY: input.set_pad_axis(gp_axislv, value); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: input.set_pad_axis(gp_axisrh, value); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: input.set_pad_axis(gp_axisrv, value); break;
    // SDL reports triggers as axes, but the game reads them as buttons; Input compares the value
    // with its threshold.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.set_pad_button(gp_shoulderlb, value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.set_pad_button(gp_shoulderrb, value); break;
    default: break;
  }
}

void feed_mouse_button(const SDL_MouseButtonEvent& event, Input& input) {
  if (event.button == SDL_BUTTON_LEFT) input.set_button(mb_left, event.state == SDL_PRESSED);
  if (event.button == SDL_BUTTON_RIGHT) input.set_button(mb_right, event.state == SDL_PRESSED);
}

}  // namespace

// SDL announces the gamepads that are there already as if they had just been plugged in.
InputEvents::InputEvents() : hasGamepads_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

// The gamepad is closed while its subsystem still runs, and the subsystem is left only if it was
// started.
InputEvents::~InputEvents() {
  close_pad();
  if (hasGamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputEvents::feed(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a key that stays down are no new presses.
      if (event.key.repeat == 0) feed_key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: feed_mouse_button(event.button, input); break;
    case SDL_MOUSEWHEEL: input.turn_wheel(event.wheel.y); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.which == pad_) feed_pad_button(event.cbutton, input);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.which == pad_) feed_pad_axis(event.caxis, input);
      break;
    // Does nothing while a gamepad is open, so a second one does not take over.
    case SDL_CONTROLLERDEVICEADDED: open_first_pad(); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The order matters: closing clears the id, without which the search for another gamepad
      // would not start. The release in between keeps the old one's buttons and axes from
      // lingering.
      if (event.cdevice.which != pad_) break;
      close_pad();
      input.release_pad();
      open_first_pad();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // The list is cleared along with the switches. A scancode left in it would keep its key held
      // after the twin is pressed and released.
      heldScancodes_.clear();
      input.release_all();
      break;
    default: break;
  }
}

// Keys that the map does not know are dropped before they reach the list.
void InputEvents::feed_key(int scancode, bool down, Input& input) {
  const Key key = key_at(scancode);
  if (key == vk_nokey) return;
  // Removing first keeps a scancode from being listed twice, so one release is enough to clear it.
  std::erase(heldScancodes_, scancode);
  if (down) heldScancodes_.push_back(scancode);
  // Twins such as the two Shift keys share a code, which is held as long as either is.
  input.set_key(key, std::ranges::any_of(heldScancodes_, [key](int held) { return key_at(held) == key; }));
}

void InputEvents::open_first_pad() {
  // Stops at the first controller that opens; one that fails to open is passed over for the next.
  for (int device = 0; pad_ == no_pad && device < SDL_NumJoysticks(); ++device) {
    if (SDL_IsGameController(device) && SDL_GameControllerOpen(device)) pad_ = SDL_JoystickGetDeviceInstanceID(device);
  }
}

// Can be called with no gamepad open, as the destructor may do.
void InputEvents::close_pad() {
  if (pad_ != no_pad) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad_));
  pad_ = no_pad;
}

}  // namespace ixla::engine
