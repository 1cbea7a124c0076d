#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// What the keyboard and the gamepad ask of a menu in this step. Opposite directions cancel each other.
struct MenuKeys {
  int horizontal = 0;  ///< -1 left, 1 right.
  int vertical = 0;    ///< -1 up, 1 down.
  bool submit = false;
};

enum class Stick { heeded, ignored };

/// Moves act as a key goes down. Submitting acts as it comes up, so that the next screen never sees the key held.
MenuKeys readMenuKeys(Stick stick = Stick::heeded);
/// For small menus that know nothing of bindings or the gamepad: the arrows, W and S, Enter and Space.
MenuKeys readFixedMenuKeys();

/// The gamepad's buttons for turning a page of text.
bool padConfirmPressed();
/// Those, or the jump key.
bool pageTurnPressed();

/// The pointer as overlays see it, and as the menu rooms do.
inline Point pointerInGui() { return {device_mouse_x_to_gui(), device_mouse_y_to_gui()}; }
inline Point pointerInRoom() { return {mouse_x(), mouse_y()}; }

inline void playMenuSound(Sound sound) { audio_play_sound(sound, 2, false); }
/// The sound of a move to the left (-1) or to the right (1).
inline void playSidewaysSound(int way) { playMenuSound(way < 0 ? snd_ui_button_left : snd_ui_button_right); }

/// The neighbour of `index` among `count` choices; the two ends are neighbours.
constexpr int cycled(int index, int way, int count) { return (index + way + count) % count; }

}  // namespace ixla
