#pragma once

#include "platform/resource.hpp"

namespace ixla {

/// Makes what a room needs beyond its placed instances. It runs on every entry, between their Create and Room Start.
void setUpRoom(Room entered);

}  // namespace ixla
