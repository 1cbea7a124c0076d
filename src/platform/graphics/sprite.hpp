#pragma once

#include <vector>

#include "platform/resource.hpp"

namespace ixla {

/// A rectangle of pixels; all four edges belong to it.
struct Box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr bool is_empty() const { return right < left || bottom < top; }
  /// Boxes that only touch do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  constexpr bool operator==(const Box&) const = default;
};

/// All that the game's rules know of a sprite.
struct SpriteShape {
  int width = 0;
  int height = 0;
  int xoffset = 0;
  int yoffset = 0;
  int frames = 1;
  Box box;                 ///< What collides, in the pixels of a frame.
  std::vector<bool> mask;  ///< Row by row, the pixels that collide; empty when the whole box does.
};

/// The shape of "no sprite" has no size and an empty box.
const SpriteShape& sprite_shape(Sprite sprite);

inline int sprite_get_width(Sprite sprite) { return sprite_shape(sprite).width; }
inline int sprite_get_height(Sprite sprite) { return sprite_shape(sprite).height; }
inline int sprite_get_xoffset(Sprite sprite) { return sprite_shape(sprite).xoffset; }
inline int sprite_get_yoffset(Sprite sprite) { return sprite_shape(sprite).yoffset; }
inline int sprite_get_number(Sprite sprite) { return sprite_shape(sprite).frames; }

int background_get_width(Background background);
int background_get_height(Background background);

}  // namespace ixla
