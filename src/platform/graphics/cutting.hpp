#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/drawing.hpp"

namespace ixla::engine {

// Without a graphics card every pixel drawn costs time, so large pictures are cut down to the parts that show.

/// Adds the wanted cells of a band to `boxes`, a run at a time. A run under a box of its own width joins that box.
void gather_runs(std::vector<Box>& boxes, const Box& band, int cellWidth,
                 const std::function<bool(const Box& cell)>& isWanted);

/// Whether the quad is an upright rectangle of one tint, showing an upright one. No other can be cut.
bool can_be_cut(const Quad& quad);
/// Whether the quad is an upright rectangle over all of `place`.
bool fills(const Quad& quad, const Area& place);
/// The part of the quad that lies in `place`, if there is one.
std::optional<Quad> cut_to_place(Quad quad, const Area& place);
/// The part of the quad that shows `texels`, if there is one.
std::optional<Quad> cut_to_texels(Quad quad, const Area& texels);

}  // namespace ixla::engine
