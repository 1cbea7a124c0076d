#pragma once

#include <string_view>

namespace ixla {

/// Darkens a rectangle. It leaves the pen white and opaque.
void drawShade(double left, double top, double right, double bottom, double alpha);
/// Darkens all of the GUI layer.
void dimScreen(double alpha);

// The two shadings of the game's lettering, in the current font and alignment.

void drawRed(double x, double y, std::string_view text);
void drawSilver(double x, double y, std::string_view text);

/// Font, alignment and colour carry over between instances, so every screen puts them back when it has drawn.
void resetPen();

}  // namespace ixla
