#pragma once

#include <optional>
#include <utility>

#include "interface/menu_list.hpp"

namespace ixla {

/// A menu over the running game, in GUI space. Keys and gamepad wait a moment, since the player's hands are still
/// playing when it opens; the mouse works at once.
class OverlayMenu : public Instance {
 public:
  MenuList menu;
  bool canSelect = false;

  /// Starts the wait, locks the player and blocks the pause key.
  void create() override;
  void alarm0() override { canSelect = true; }
  void mouseLeftPressed() override;
  void mouseLeftReleased() override;
  void step() override;
  void draw() override {}

 protected:
  explicit OverlayMenu(MenuList list, double waitSeconds = 0.5) : menu(std::move(list)), wait(waitSeconds) {}

  /// Carries out the selected row.
  virtual void submit() = 0;
  /// Answers left (-1) and right (1).
  virtual void browse(int /*way*/) {}

  /// The labels and, once keys are taken, the instance's sprite as the selection bar.
  void drawMenu() const;
  static void drawTitle(std::string_view title, Colour top, Colour bottom);

 private:
  double wait;
  /// A click is a press on a row and its release, so letting go of the fire button chooses nothing.
  std::optional<int> pressedRow;
};

}  // namespace ixla
