/*
 * Turns the counters and clock of a stage into text, and keeps the best time of each stage. The
 * lines built for display also feed the debug output, which differs only in one label.
 */
#include "interface/stage_results.hpp"

#include "interface/hud.hpp"

namespace ixla {
namespace {

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + string(number); }

}  // namespace

std::vector<std::string> StageStats::lines(std::string_view retriesLabel) const {
  // A stage in which no first weapon was chosen shows -1 for it.
  return {"Total Retries: " + string(totalRetries),
          std::string(retriesLabel) + string(currentRetries),
          "Touched Weapons: " + string(touchedWeapon),
          "First Weapon: " + string(firstWeaponChoice ? static_cast<int>(*firstWeaponChoice) : -1),
          "Switched Weapon: " + string(switchedWeapon),
          "Weapons Collected: " + string(weaponCount),
          "Shots Fired: " + string(fireCount),
          "Shots Hit: " + string(hits),
          "Kills: " + string(kills)};
}

void StageStats::log() const {
  for (const std::string& line : lines("Cur Retries: ")) show_debug_message(line);
}

std::string timeText(int seconds) {
  // 3725 seconds give 1:02:05: one hour, then 62 % 60 = 2 minutes, then 5 seconds. Hours are not
  // padded.
  return string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

int readStageTime() {
  const int seconds = stageSeconds();
  show_debug_message("Time in S: " + string(seconds));
  return seconds;
}

bool recordStageTime(int stage, int seconds) {
  global.currentLvlTimeTotalS = seconds;
  // Equalling the best does not count as beating it. The current time is stored either way.
  if (seconds >= global.lvlTimeBestS[stage]) return false;
  global.lvlTimeBestS[stage] = seconds;
  show_debug_message("NEW BEST TIME: " + string(seconds));
  return true;
}

}  // namespace ixla
