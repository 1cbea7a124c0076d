#pragma once

#include "platform/input/input.hpp"

namespace ixla::engine {

/// The code of the key at a place on the keyboard (an SDL scancode), or `vk_nokey` when it has none.
Key key_at(int scancode);

}  // namespace ixla::engine
