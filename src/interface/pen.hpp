#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Darkens a rectangle. It leaves the pen white and opaque.
void drawShade(double left, double top, double right, double bottom, double alpha);
/// Darkens all of the GUI layer.
void dimScreen(double alpha);

/// Font, alignment and colour carry over between instances, so every screen puts them back when it has drawn.
void resetPen();

}  // namespace ixla
