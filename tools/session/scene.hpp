#pragma once

#include <vector>

#include "level/portals.hpp"

namespace ixla {

// Short cuts that no player has, for setting up a scene between two steps.

struct Entrance {
  Room from;
  PortalLink link;
};

/// Whether it is one of the bodies that the player steers.
bool isPlayerForm(const ObjectType& type);

/// The portals that carry the player on foot into a room, in room order.
std::vector<Entrance> entrancesOf(Room target);

/// Enters a room as play would: controllers made, its stage started, the player at its start or its first arrival.
void enterRoom(Room target);
void enterThrough(const Entrance& entrance);

/// Removes the ground and all that came with the room but the player.
void clearRoom();
/// Makes every cell that the box reaches a block of ground.
void fillWithGround(const Box& area);
/// Removes the instances of an object and its descendants without their Destroy.
void removeAll(const ObjectType& type);
/// Puts an instance somewhere, at rest.
void moveTo(Instance& instance, Point place);

}  // namespace ixla
