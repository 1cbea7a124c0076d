#pragma once

#include "platform/graphics/canvas.hpp"

namespace ixla::engine {

/// Records a triangle whose texels are given in the pixels of a whole frame. The atlas holds only the frame's ink, so
/// the triangle is cut down to the part that shows it.
void add_triangle(Canvas& canvas, const Patch& patch, const std::array<Spot, 3>& corners);

}  // namespace ixla::engine
