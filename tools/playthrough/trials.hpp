#pragma once

#include <vector>

#include "playthrough/pilot.hpp"
#include "session/session.hpp"

namespace ixla::playthrough {

/// One step of a trial, and how things stood after it.
struct Beat {
  Hands hands;
  double workLeft = 0;
  Point place;
  bool beginsDodge = false;
  bool hasArrived = false;
};

/// A try at the running room, up to the player's arrival or death, or to where the pilot was lost. Never empty.
using Trial = std::vector<Beat>;

/// Lets the pilot try the room on copies of the game. Where it dies, the trial is taken up again a little earlier with
/// a few random keys, and so on until one gets through. Returns that, or else the one that got furthest.
Trial findTrial(Session& session, Pilot& pilot, std::uint64_t seed);

}  // namespace ixla::playthrough
