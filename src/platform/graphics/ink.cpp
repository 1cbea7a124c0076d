#include "platform/graphics/ink.hpp"

#include <algorithm>
#include <cmath>

namespace ixla::engine {
namespace {

constexpr int cell_width = 32;

bool is_plain_copy(const Quad& quad) {
  const bool upright = quad[0].y == quad[1].y && quad[0].x == quad[3].x;
  const bool whole = quad[0].u == 0 && quad[0].v == 0 && quad[2].u == 1 && quad[2].v == 1;
  return upright && whole && std::ranges::count(quad, quad[0].tint, &Corner::tint) == std::ssize(quad);
}

}  // namespace

void Ink::add_band(const Image& band, int top) {
  width_ = band.width;
  height_ = top + band.height;
  const auto isInked = [&](int left) {
    return left < width_ && !band.ink({left, 0, std::min(left + cell_width, width_) - 1, band.height - 1}).is_empty();
  };
  for (int right = 0; right < width_; right += cell_width) {
    const int left = right;
    while (isInked(right)) right += cell_width;
    if (right == left) continue;
    const Box run{left, top, std::min(right, width_) - 1, height_ - 1};
    const auto above = std::ranges::find_if(boxes_, [&](const Box& box) {
      return box.left == run.left && box.right == run.right && box.bottom == top - 1;
    });
    if (above == boxes_.end()) {
      boxes_.push_back(run);
    } else {
      above->bottom = run.bottom;
    }
  }
}

std::vector<Quad> Ink::trim(std::span<const Quad> quads) const {
  std::vector<Quad> trimmed;
  for (const Quad& quad : quads) {
    if (!is_plain_copy(quad)) {
      trimmed.push_back(quad);
      continue;
    }
    const auto corner = [&](int x, int y) {
      const float u = static_cast<float>(x) / width_;
      const float v = static_cast<float>(y) / height_;
      return Corner{std::lerp(quad[0].x, quad[2].x, u), std::lerp(quad[0].y, quad[2].y, v), u, v, quad[0].tint};
    };
    for (const auto [left, top, right, bottom] : boxes_) {
      trimmed.push_back(
          {corner(left, top), corner(right + 1, top), corner(right + 1, bottom + 1), corner(left, bottom + 1)});
    }
  }
  return trimmed;
}

}  // namespace ixla::engine
