/*
 * Finds which cells of a picture are wanted and cuts quads down to size, moving places and texels
 * together. Both cutting functions use the same helper with the roles of place and texel
 * exchanged. It reads the quad's extent from two opposite corners, so can_be_cut has to hold
 * first.
 */
#include "platform/graphics/cutting.hpp"

#include <algorithm>
#include <cmath>

namespace ixla::engine {
namespace {

using Axis = float Corner::*;

/// Keeps the corners between two limits along one axis, with `follower` in step. Tells whether anything is left.
bool cut(Quad& quad, Axis axis, Axis follower, double from, double to) {
  // Copied before the clamping, as the shares below are measured along the uncut edge. With x from
  // 0 to 100 and u from 0 to 1, a cut to 25 and 50 leaves u from 0.25 to 0.5.
  const Corner first = quad[0];
  const Corner last = quad[2];
  for (Corner& corner : quad) corner.*axis = static_cast<float>(std::clamp<double>(corner.*axis, from, to));
  // Both ends meet when the quad lies outside the limits or has no extent. Leaving here also keeps
  // the share from dividing by zero.
  if (quad[0].*axis == quad[2].*axis) return false;
  for (Corner& corner : quad) {
    const float share = (corner.*axis - first.*axis) / (last.*axis - first.*axis);
    corner.*follower = std::lerp(first.*follower, last.*follower, share);
  }
  return true;
}

}  // namespace

void gather_runs(std::vector<Box>& boxes, const Box& band, int cellWidth,
                 const std::function<bool(const Box& cell)>& isWanted) {
  const auto part = [&](int left, int end) { return Box{left, band.top, std::min(end - 1, band.right), band.bottom}; };
  // The step skips the unwanted cell that ended the run. In a band from 0 to 9 with cells of 4,
  // where only the middle one is unwanted, the runs are 0 to 3 and 8 to 9.
  for (int end = band.left; end <= band.right; end += cellWidth) {
    const int left = end;
    while (end <= band.right && isWanted(part(end, end + cellWidth))) end += cellWidth;
    const Box run = part(left, end);
    if (run.is_empty()) continue;
    // Joining needs a box that ends right above the band, so bands should come from top to bottom.
    const auto above = std::ranges::find_if(boxes, [&](const Box& box) {
      return box.left == run.left && box.right == run.right && box.bottom == run.top - 1;
    });
    if (above == boxes.end()) {
      boxes.push_back(run);
    } else {
      above->bottom = run.bottom;
    }
  }
}

bool can_be_cut(const Quad& quad) {
  const auto isUpright = [&](Axis across, Axis down) {
    return quad[0].*down == quad[1].*down && quad[1].*across == quad[2].*across && quad[2].*down == quad[3].*down &&
           quad[3].*across == quad[0].*across;
  };
  // The tint must be even because cutting moves the corners without working out new tints.
  return isUpright(&Corner::x, &Corner::y) && isUpright(&Corner::u, &Corner::v) &&
         std::ranges::count(quad, quad[0].tint, &Corner::tint) == std::ssize(quad);
}

bool fills(const Quad& quad, const Area& place) {
  // Corner 0 has to be the top left here, so a quad whose places are mirrored never counts as
  // filling.
  return quad[0].x <= place.left && quad[0].y <= place.top && quad[2].x >= place.right && quad[2].y >= place.bottom &&
         can_be_cut(quad);
}

std::optional<Quad> cut_to_place(Quad quad, const Area& place) {
  const bool remains = cut(quad, &Corner::x, &Corner::u, place.left, place.right) &&
                       cut(quad, &Corner::y, &Corner::v, place.top, place.bottom);
  return remains ? std::optional(quad) : std::nullopt;
}

std::optional<Quad> cut_to_texels(Quad quad, const Area& texels) {
  const bool remains = cut(quad, &Corner::u, &Corner::x, texels.left, texels.right) &&
                       cut(quad, &Corner::v, &Corner::y, texels.top, texels.bottom);
  return remains ? std::optional(quad) : std::nullopt;
}

}  // namespace ixla::engine
