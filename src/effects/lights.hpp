#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// A glow is seen only in the light map: white, unturned and at twice its size, as strong as its `image_alpha`.
class obj_lightGlow_parent : public Object<obj_lightGlow_parent> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lightGlow_parent", .depth = -10};

  void draw() override {}

 protected:
  /// It starts on a frame of its own, so that neighbours flicker out of step.
  void shine(float flickerSpeed, float strength) {
    image_speed = flickerSpeed;
    image_index = irandom_range(0, 3);
    image_alpha = strength;
  }
};

/// Paints the light map: drifting clouds, with every glow added on top.
class obj_fx_LMan : public Object<obj_fx_LMan> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_LMan", .persistent = true};

  bool zoomed = false;

  Texture lightTexture() const { return surface_get_texture(surf_lights); }

  void create() override;
  void alarm0() override;
  void roomStart() override { cloudPosX = cloudPosY = 0; }
  void draw() override;

 private:
  static constexpr int grain = 2;  ///< Nothing in the light map is drawn at less than twice its size.

  Surface surf_lights = surface_create(960, 540, grain);
  double cloudPosX = 0;
  double cloudPosY = 0;
  double cloudSpd = 0;  ///< Steps between two moves of the clouds.
};

}  // namespace ixla
