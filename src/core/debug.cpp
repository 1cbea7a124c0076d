/*
 * Draws a debugging outline and leaves the drawing colour white for whatever draws next.
 */
#include "core/debug.hpp"

#include "core/global.hpp"

namespace ixla {

void drawDebugBox(const Box& box) {
  if (!global.debugOverlay) return;
  draw_set_colour(c_red);
  draw_rectangle(box.left, box.top, box.right, box.bottom, true);
  draw_set_colour(c_white);
}

}  // namespace ixla
