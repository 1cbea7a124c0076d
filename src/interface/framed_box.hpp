#pragma once

#include <string_view>

#include "resources/resources.hpp"

namespace ixla {

/// Draws a framed message in the middle of the view while `contkey` is set: `title` above `text`, `finish` below it.
/// `col1` and `alpha` are the backing's, `col2` is the colour of frame and lettering. Call it from Draw.
void scr_ui_textbox(std::string_view title, std::string_view text, bool contkey, Colour col1, Colour col2, double alpha,
                    std::string_view finish);

}  // namespace ixla
