#pragma once

#include "interface/overlay_menu.hpp"

namespace ixla {

/// Freezes the game, and shows a picture of its last frame in place of the deactivated room.
class obj_ui_Pause : public Object<obj_ui_Pause, OverlayMenu> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_Pause", .sprite = img_ui_selector_small, .depth = -200};

  obj_ui_Pause() : Object(MenuList{.labels = {"RESUME", "RESTART", "MENU"}}) {}

  void create() override;
  void roomEnd() override { instance_destroy(); }
  void onDestroy() override;
  void draw() override;
  void drawGui() override;

 private:
  void submit() override;

  OwnedSprite screenShot;
  double viewTilt = 0;  ///< The picture shows the tilt already, so the view is held level meanwhile.
};

}  // namespace ixla
