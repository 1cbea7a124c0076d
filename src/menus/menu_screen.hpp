#pragma once

#include "interface/menu_list.hpp"

namespace ixla {

/// The menu of a menu room: a list at the instance's place, with the instance's sprite as its selection bar.
class MenuScreen : public Instance {
 public:
  void create() override;

 protected:
  MenuScreen(std::vector<std::string_view> labels, double space)
      : menu{.labels = std::move(labels), .pitch = space, .scale = 2} {}

  void drawMenu(Font font, Colour top, Colour bottom) const;

  MenuList menu;
};

// Pictures that the main menu and the level select share.

/// A stage not yet reached is shown locked.
void drawStagePicture(int stage, double x, double y);
/// The row of stages, lit as far as the player has come.
void drawStageTree(Point centre);
/// A pair of arrows that invite left and right.
void drawArrows(Point centre, double reach);

}  // namespace ixla
