#pragma once

#include <cstdint>

#include "platform/resource.hpp"

namespace ixla {

/// Plays a room for `steps` steps with random keys, mouse and gamepad, now and then armed, moved or killed by a ghost,
/// and then makes for the main menu. Returns how many steps all that took. Throws a std::runtime_error when the game
/// gets into a state that it never should, or when the menu cannot be reached.
int soak(Room room, std::uint64_t seed, int steps);

}  // namespace ixla
