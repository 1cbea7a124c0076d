#pragma once

namespace ixla {

/// What the player asks for in this step, from keyboard, mouse and gamepad together.
struct Controls {
  bool moveLeft = false;
  bool moveRight = false;
  bool moveUp = false;
  bool moveDown = false;
  bool jumpPressed = false;
  bool jumpReleased = false;
  bool kickPressed = false;
  bool kZoom = false;
  double gpShoot = 0;

  /// -1, 0 or 1.
  int horizontal() const { return moveRight - moveLeft; }
};

/// The right trigger fires from here on.
inline constexpr double triggerPull = 0.2;

// Left and right together cancel, and a dying player asks for nothing.

/// On foot, down must be pressed anew to roll, and up and down together cancel too.
Controls readControlsOnFoot();
/// Every direction counts for as long as it is held.
Controls readHeldControls();
/// The same for the jet, which still answers while it burns.
Controls readControlsDeadOrAlive();

/// Up, as the player on foot asks for it: the key while it is held, the gamepad as it is pushed.
bool asksForUp();

/// Makes the sticks and triggers answer to a lighter touch, for the rest of the game.
void sharpenGamepad();

}  // namespace ixla
