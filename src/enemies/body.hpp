#pragma once

#include "core/animation.hpp"
#include "world/entity.hpp"
#include "world/unmoved.hpp"

namespace ixla {

/// Draws a sprite that points downwards so that it reaches `length` pixels from the instance along `direction`.
inline void drawStretched(const Instance& self, Sprite sprite, double direction, double length, double xscale = 1,
                          double alpha = 1) {
  const double yscale = length / sprite_get_height(sprite);
  draw_sprite_ext(sprite, 0, self.x, self.y, xscale, yscale, direction + 90, c_white, alpha);
}

}  // namespace ixla
