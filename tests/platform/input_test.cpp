/*
 * Feeds made-up SDL events into InputEvents and checks what a game's step then reads through the
 * keyboard, mouse and gamepad functions. Key, button, wheel and window events go straight to feed,
 * past SDL's own queue; the virtual gamepad's events come through that queue, which step()
 * empties. The tests feed first, then step, then ask, because begin_step turns what was fed into
 * the state of one step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/events.hpp"
#include "platform/input/input_state.hpp"

namespace ixla::engine {
namespace {

class InputTest : public testing::Test {
 protected:
  // These tests have no window to be in focus.
  InputTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

  void key(SDL_Scancode place, bool down, SDL_Keycode label = SDLK_UNKNOWN) {
    events.feed({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = place, .sym = label}}}, input);
  }

  void step() {
    // Attaching a pad or setting its buttons reaches the input as events in SDL's queue. Draining
    // it after begin_step would show them a step late.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.feed(event, input);
    input.begin_step();
  }

  /// A letter for each of the next steps: pressed, held, released or nothing.
  std::string watch(Key code, int steps) {
    std::string seen;
    for (int i = 0; i < steps; ++i) {
      step();
      if (keyboard_check(code)) {
        seen += keyboard_check_pressed(code) ? 'P' : 'H';
      } else {
        seen += keyboard_check_released(code) ? 'R' : '.';
      }
    }
    return seen;
  }

  Input input;
  InputEvents events;
};

TEST_F(InputTest, EdgesLastOneStepAndNoTapIsLost) {
  key(SDL_SCANCODE_SPACE, true);
  EXPECT_EQ(watch(vk_space, 3), "PHH");
  key(SDL_SCANCODE_SPACE, false);
  key(SDL_SCANCODE_SPACE, true);
  EXPECT_EQ(watch(vk_space, 3), "RPH");
  key(SDL_SCANCODE_SPACE, false);
  EXPECT_EQ(watch(vk_anykey, 2), "R.");

  // One tap is two edges and fills two steps. Five hundred taps are 1000 edges, of which two taps
  // are played back and the rest dropped, so a burst can't keep the key busy long after it ends.
  for (const auto& [taps, expected] : {std::pair(1, "PR...."), std::pair(500, "PRPR..")}) {
    for (int edge = 0; edge < 2 * taps; ++edge) key(SDL_SCANCODE_SPACE, edge % 2 == 0);
    EXPECT_EQ(watch(vk_space, 6), expected);
  }
}

TEST_F(InputTest, KeysGoByTheirPlace) {
  const std::pair<SDL_Scancode, int> cases[] = {{SDL_SCANCODE_W, 'W'},    {SDL_SCANCODE_0, '0'},
                                                {SDL_SCANCODE_9, '9'},    {SDL_SCANCODE_F12, 123},
                                                {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_ENTER, vk_enter}};
  for (const auto& [place, code] : cases) {
    key(place, true, SDLK_z);
    step();
    // The earlier keys are never let go, so a new key must count as a press of vk_anykey even
    // while others are held.
    EXPECT_TRUE(keyboard_check_pressed(vk_anykey));
    EXPECT_EQ(keyboard_lastkey(), code);
  }
  key(SDL_SCANCODE_VOLUMEUP, true);
  step();
  EXPECT_FALSE(keyboard_check_pressed(vk_anykey));

  key(SDL_SCANCODE_LSHIFT, true);
  key(SDL_SCANCODE_RSHIFT, true);
  key(SDL_SCANCODE_LSHIFT, false);
  // Both shifts feed vk_shift: the right one still holds it when the left is let go, so no release
  // shows.
  EXPECT_EQ(watch(vk_shift, 2), "PH");
}

TEST_F(InputTest, TheWheelLastsAStepAndLosingFocusLetsGo) {
  key(SDL_SCANCODE_D, true);
  events.feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}}, input);
  events.feed({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}}, input);
  step();
  EXPECT_TRUE(mouse_check_button_pressed(mb_right));
  EXPECT_TRUE(mouse_wheel_down());

  // No key-up or button-up is fed; the releases below come from the loss of focus alone.
  events.feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, input);
  step();
  EXPECT_FALSE(mouse_wheel_down());
  EXPECT_TRUE(mouse_check_button_released(mb_right));
  EXPECT_TRUE(keyboard_check_released(key_of('D')));
}

TEST_F(InputTest, AGamepadComesAndGoesAtAnyTime) {
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "A real gamepad would be the player's.";
  gamepad_set_axis_deadzone(0.2);
  for (int plugging = 0; plugging < 2; ++plugging) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // The first round ends with the threshold at 0.2, at which the half-pulled trigger would count
    // as pressed below.
    gamepad_set_button_threshold(0.6);
    step();
    // SDL finds a joystick by its instance ID only while it is open, so a result here shows that
    // the step above opened the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX / 10);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);  // Half way: a trigger rests at the minimum.
    step();
    EXPECT_TRUE(gamepad_button_check_pressed(gp_face1));
    EXPECT_EQ(gamepad_axis_value(gp_axislh), -1);
    EXPECT_EQ(gamepad_axis_value(gp_axisrv), 0);
    EXPECT_NEAR(gamepad_button_value(gp_shoulderrb), 0.5, 0.01);
    EXPECT_FALSE(gamepad_button_check(gp_shoulderrb));

    // The trigger hasn't moved from 0.5; a threshold below that makes it a press in the next step.
    gamepad_set_button_threshold(0.2);
    step();
    EXPECT_TRUE(gamepad_button_check_pressed(gp_shoulderrb));

    SDL_JoystickDetachVirtual(device);
    step();
    EXPECT_TRUE(gamepad_button_check_released(gp_face1));
    EXPECT_FALSE(gamepad_button_check(gp_shoulderrb));
    EXPECT_EQ(gamepad_axis_value(gp_axislh), 0);
  }
}

}  // namespace
}  // namespace ixla::engine
