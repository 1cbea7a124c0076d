#pragma once

#include <string_view>

#include "core/global.hpp"

namespace ixla {

class obj_ixla;

std::string_view nameOf(Weapon weapon);

/// Arms the player, and notes the choice in the stage's statistics.
void takeWeapon(Weapon weapon);

/// Fires the player's weapon at the pointer, or else along the right stick. The caller minds the reload.
void scr_player_fireWeapon(obj_ixla& player, bool fromMouse);

}  // namespace ixla
