#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Outlines a box in red while the debug overlay is on.
void drawDebugBox(const Box& box);

}  // namespace ixla
