#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/current.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla::engine {

/// A key or a button. It shows one change a step, so a tap between two steps is a press and then a release.
class Switch {
 public:
  void set(bool down);
  void begin_step();

  bool held() const { return held_; }
  bool pressed() const { return changed_ && held_; }
  bool released() const { return changed_ && !held_; }

 private:
  bool held_ = false;
  bool changed_ = false;
  std::uint8_t waitingChanges_ = 0;
};

/// Keyboard, mouse and gamepad as the game sees them. It is fed at any time, and stands still during a step.
class Input : public Current<Input> {
 public:
  void set_key(Key key, bool down);
  void set_button(MouseButton button, bool down) { buttons_[button].set(down); }
  /// Positive is up, away from the player.
  void turn_wheel(int notches) { fedWheel_ += notches; }
  void move_pointer(Point picturePixels) { pointer_ = picturePixels; }
  void set_pad_button(GamepadButton button, double value);
  void set_pad_axis(GamepadAxis axis, double value) { fedPad_.axes[axis] = value; }
  void release_pad();
  void release_all();

  /// What was fed since the last call becomes this step's state.
  void begin_step();

  const Switch& key(Key key) const { return keys_[key]; }
  const std::vector<Key>& held_keys() const { return heldKeys_; }
  /// The key that went down most recently, in this step or an earlier one.
  Key last_key() const { return lastKey_; }
  bool any_key_pressed() const { return anyKeyPressed_; }
  bool any_key_released() const { return anyKeyReleased_; }
  const Switch& button(MouseButton button) const { return buttons_[button]; }
  int wheel() const { return wheel_; }
  Point pointer() const { return pointer_; }
  const Switch& pad_button(GamepadButton button) const { return padButtons_[button]; }
  double pad_button_value(GamepadButton button) const { return pad_.buttons[button]; }
  double pad_axis(GamepadAxis axis) const;

  void set_deadzone(double deadzone) { deadzone_ = deadzone; }
  void set_threshold(double threshold);

 private:
  static constexpr int pad_button_count = gp_padr + 1;

  struct PadValues {
    std::array<double, pad_button_count> buttons{};
    std::array<double, gp_axisrv + 1> axes{};
  };

  void begin_keyboard_step();

  std::array<Switch, 256> keys_;
  std::vector<Key> heldKeys_;
  std::vector<Key> activeKeys_;  ///< The keys fed so far: a step need not look at the others.
  Key lastKey_ = vk_nokey;
  bool anyKeyPressed_ = false;
  bool anyKeyReleased_ = false;

  std::array<Switch, mb_right + 1> buttons_;
  int fedWheel_ = 0;
  int wheel_ = 0;
  Point pointer_{};

  std::array<Switch, pad_button_count> padButtons_;
  PadValues fedPad_;
  PadValues pad_;
  double deadzone_ = 0.2;
  double threshold_ = 0.5;
};

}  // namespace ixla::engine
