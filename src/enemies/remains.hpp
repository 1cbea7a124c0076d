#pragma once

#include "platform/runtime/numbers.hpp"

namespace ixla {

enum class Blood { red, green, machine };
enum class Flash { small, medium };

/// A spark disk in the blood's colour.
void deathFlash(Point at, Flash size, Blood blood);
/// Flying drops and one splat.
void spillBlood(Point at, Blood blood, int drops);
/// The usual death of a creature: the flash, then the blood.
void burstOpen(Point at, Flash size, Blood blood, int drops);

/// The death of a big machine: its oil, and an explosion somewhere on its body.
void blowApart(Point at);

}  // namespace ixla
