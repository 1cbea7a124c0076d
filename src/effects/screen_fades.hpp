#pragma once

#include "effects/lights.hpp"

namespace ixla {

/// The black that a room fades in from. It also gives the room's view the player's zoom.
struct oFxFadeIn : Object<oFxFadeIn> {
  static constexpr ObjectInfo info{.name = "oFxFadeIn", .depth = -100};

  void create() override;
  void drawEnd() override;
};

/// The black behind the opening cutscene, until that lifts it.
class obj_fx_blackOutBG : public Object<obj_fx_blackOutBG> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_blackOutBG", .depth = 90};

  bool fade = false;

  void alarm0() override { fade = true; }
  void draw() override;
};

/// A glow as large as the view, which floods the light map and fades.
class LightFlash : public obj_lightGlow_parent {
 public:
  void create() override;
  void drawEnd() override;

 protected:
  struct Look {
    Colour top = c_white;
    Colour bottom = c_white;
    double fadeRate = 0.025;
    bool followsView = true;
  };

  explicit LightFlash(const Look& flashLook) : look(flashLook) {}

 private:
  Look look;
  OwnedSprite spr_flash;
};

struct obj_fx_whiteIn : Object<obj_fx_whiteIn, LightFlash> {
  static constexpr ObjectInfo info{.name = "obj_fx_whiteIn", .depth = -100};

  obj_fx_whiteIn() : Object(Look{}) {}
};

/// The player's death.
struct obj_fx_redIn : Object<obj_fx_redIn, LightFlash> {
  static constexpr ObjectInfo info{.name = "obj_fx_redIn", .depth = -100};

  obj_fx_redIn() : Object(Look{.top = c_maroon, .bottom = c_red, .fadeRate = 0.005}) {}
};

}  // namespace ixla
