#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Draws a frame sheared about its origin: the top `xskew` pixels right of the bottom, the right edge `yskew` below the
/// left. It is then scaled, and turned clockwise.
void scr_DrawSpriteSkewExt(Sprite sprite, double frame, double x, double y, double xscale, double yscale,
                           double rotation, Colour colour, double alpha, double xskew, double yskew);

/// The same with the scale, angle, colour and alpha of `self`.
void scr_DrawSpriteSkew(const Instance& self, Sprite sprite, double frame, double x, double y, double xskew,
                        double yskew);

}  // namespace ixla
