#include "playthrough/jet_pilot.hpp"

#include "player/jet.hpp"

namespace ixla::playthrough {
namespace {

/// A mine that passes further off than this does not turn on the jet.
constexpr double homingHeight = 110;
constexpr double nearEnough = 4;

bool isMine(const obj_par_ShootableEnt& foe) { return foe.bloodType == MECH_S; }

/// Between mines it waits in the middle of the ship's swing, which the ship crosses twice as often as either end.
double bestHeight(const obj_ixla_jet& jet) {
  for (const auto& foe : with<obj_par_ShootableEnt>()) {
    if (isMine(foe) && foe.x > jet.x && abs(foe.y - jet.y) < homingHeight) return foe.y;
  }
  return room_height() / 2.0;
}

}  // namespace

std::optional<Keys> JetPilot::steer(Keys /*held*/) {
  const obj_ixla_jet& jet = *instance_first<obj_ixla_jet>();
  const double brakingDistance = jet.vy * abs(jet.vy);
  const double below = bestHeight(jet) - jet.y - brakingDistance;
  return Keys{.up = below<-nearEnough, .down = below> nearEnough};
}

double JetPilot::workLeft() const {
  for (const auto& foe : with<obj_par_ShootableEnt>()) {
    if (!isMine(foe)) return std::max(foe.myHP, 0.0) * stepsPerHitPoint;
  }
  return 0;
}

bool JetPilot::hasArrived() const { return room() == out00_story; }

}  // namespace ixla::playthrough
