#pragma once

#include "platform/resource.hpp"

namespace ixla {

class Instance;
class Runner;
class obj_ixla;

/// Freezes the whole game for a moment.
void scr_sleep(double milliseconds);

/// Kills the player, unless it is locked or dying already. It may be called in every step of a contact.
void scr_player_hitHazard(Runner& player);
/// Kills the player on foot if it overlaps `hazard`. Tells whether it does.
bool killTouchedPlayer(const Instance& hazard);
/// The same, as if `hazard` were at that place.
bool killPlayerAt(const Instance& hazard, double x, double y);
Sound anyDeathSound();
/// Marks the player as dying, stops the clock, and counts and saves the retry.
void recordDeath();
/// Opens the death overlay for a body that comes back with its room: the jet or the mech.
void offerRoomRestart();

/// Restarts the room with the player at the spawn point.
void scr_player_reSpawn(obj_ixla& player);
/// Readies a player that a portal has put into the next room.
void scr_player_roomChangeSpawn(obj_ixla& player);
/// The same, leaving the body as it is.
void scr_player_storyChangeSpawn(const Instance& player);

}  // namespace ixla
