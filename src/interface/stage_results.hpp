#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/global.hpp"

namespace ixla {

/// The counters of the stage as they stand when it is made.
struct StageStats {
  int totalRetries = global.totalRetries;
  int currentRetries = global.currentRetries;
  bool touchedWeapon = global.touchedWeapon;
  std::optional<Weapon> firstWeaponChoice = global.firstWeaponChoice;
  bool switchedWeapon = global.switchedWeapon;
  int weaponCount = global.weaponCount;
  int fireCount = global.fireCount;
  int hits = global.hits;
  int kills = global.kills;

  /// A line for each counter, with its label. The debug output calls the stage's deaths by a shorter one.
  std::vector<std::string> lines(std::string_view retriesLabel) const;
  void log() const;
};

/// Hours, minutes and seconds, as in 0:05:09.
std::string timeText(int seconds);

/// The stage clock in whole seconds, which also goes to the debug output.
int readStageTime();
/// Takes `seconds` as the time of the stage just finished. Tells whether it beats that stage's best.
bool recordStageTime(int stage, int seconds);

}  // namespace ixla
