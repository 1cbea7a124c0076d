#pragma once

#include <optional>
#include <string>

#include "routes/moves.hpp"

namespace ixla::playthrough {

using routes::Keys;

/// A pixel of the room.
struct Aim {
  int x = 0;
  int y = 0;

  bool operator==(const Aim&) const = default;
};

/// All that the player does in one step.
struct Hands {
  Keys keys;
  bool fire = false;
  bool kick = false;
  std::optional<Aim> aim;  ///< Without one the pointer rests in the middle of the picture.

  bool operator==(const Hands&) const = default;
};

/// The replay commands that change from one to the other.
std::string commandsBetween(const Hands& from, const Hands& to);

}  // namespace ixla::playthrough
