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

/// Draws a sprite that points downwards so that it reaches `length` pixels from the instance along `direction`.
inline void drawStretched(const Instance& self, Sprite sprite, double direction, double length, double xscale = 1,
                          double alpha = 1) {
  const double yscale = length / sprite_get_height(sprite);
  draw_sprite_ext(sprite, 0, self.x, self.y, xscale, yscale, direction + 90, c_white, alpha);
}

}  // namespace ixla
