#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Switches to an animation and keeps the frame number.
inline void showAnimation(Instance& self, Sprite sprite, double framesPerStep) {
  self.sprite_index = sprite;
  self.image_speed = framesPerStep;
}

inline void startAnimation(Instance& self, Sprite sprite, double framesPerStep) {
  showAnimation(self, sprite, framesPerStep);
  self.image_index = 0;
}

/// Mirrors the picture only: the collision box stays as it is.
inline void drawFacing(const Instance& self, int facing) {
  draw_sprite_ext(self.sprite_index, self.image_index, self.x, self.y, facing, 1, 0, c_white, self.image_alpha);
}

}  // namespace ixla
