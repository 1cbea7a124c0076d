#pragma once

#include <array>

#include "resources/resources.hpp"

namespace ixla {

/// A stick counts as pushed beyond this.
inline constexpr double stickThreshold = 0.4;

/// Holds the key bindings, and turns pushes of the left stick into single presses.
class obj_GlobalInput : public Object<obj_GlobalInput> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_GlobalInput", .sprite = spr_editor_CTRL, .visible = false, .persistent = true};

  // The menus' keys.
  static constexpr Key kd_up = vk_up;
  static constexpr Key kd_down = vk_down;
  static constexpr Key kd_left = vk_left;
  static constexpr Key kd_right = vk_right;
  static constexpr Key kd_submit = vk_enter;
  static constexpr Key kd_back = vk_escape;

  // The game's keys, which the player can rebind.
  Key k_left = key_of('A');
  Key k_right = key_of('D');
  Key k_down = key_of('S');
  Key k_up = key_of('W');
  Key k_jump = vk_space;
  Key k_kick = key_of('E');
  Key k_zoom = key_of('Z');

  /// Left, right, down, up, jump, kick, zoom.
  using GameKeys = std::array<Key, 7>;
  /// Takes these keys from now on, and writes them to the key file.
  void rebind(const GameKeys& keys);

  bool gp_active = false;  ///< Whether the gamepad was used after the mouse.
  bool gp_LS_Up = false;
  bool gp_LS_Down = false;
  bool gp_LS_Left = false;
  bool gp_LS_Right = false;

  void create() override;
  void step() override;
  void mouseLeftPressed() override { gp_active = false; }

 private:
  void pulse(GamepadAxis axis, bool& lock, bool& negative, bool& positive);

  bool gpYlock = false;
  bool gpXlock = false;
};

/// It exists from the first room on, and stays active through a pause.
inline obj_GlobalInput& globalInput() { return *instance_first<obj_GlobalInput>(); }

}  // namespace ixla
