#pragma once

namespace ixla {

/// The typed id of something loaded from the assets. An id made without an index stands for "none".
template <class Kind>
struct Resource {
  int index = -1;

  explicit constexpr operator bool() const { return index >= 0; }
  constexpr bool operator==(const Resource&) const = default;
};

using Sprite = Resource<struct SpriteKind>;
using Background = Resource<struct BackgroundKind>;  ///< A backdrop or a tile set.
using Font = Resource<struct FontKind>;
using Shader = Resource<struct ShaderKind>;
using Sound = Resource<struct SoundKind>;  ///< An effect or a music track.
using Room = Resource<struct RoomKind>;    ///< Its index is its place in the room order.

}  // namespace ixla
