/*
 * Moves progress and settings between the shared globals and an INI file, and resets the counters
 * of a run or a stage. Most values are stored as base64 text, and two switches as plain numbers.
 * Loading forces each number into a range that the game can use, so a damaged file cannot put a
 * bad index or mode into the globals. The resets are nested: the run's calls the stage's, which
 * calls those for the clock and the targets.
 */
#include "core/progress.hpp"

#include <limits>

#include "core/global.hpp"

namespace ixla {
namespace {

/// Counts and times beyond this are damage; there is room above it to go on counting.
constexpr int largestSaved = std::numeric_limits<int>::max() / 2;

// Depends on global.dataPrefix, so the globals need their first values before anything is loaded
// or saved.
std::string fileName() { return "ixla_dataLoss" + global.dataPrefix + ".ini"; }

std::string stageKey(int stage) { return "LvL" + string(stage); }

// A missing key gives `absent`, and a stored text that holds no number reads as 0. One that is more or less than a
// number is damage.

double readPlain(const IniFile& file, std::string_view section, std::string_view key, double absent) {
  return file.read_string(section, key) ? file.read_real(section, key).value_or(0) : absent;
}

double readEncoded(const IniFile& file, std::string_view section, std::string_view key, double absent) {
  const auto stored = file.read_string(section, key);
  if (!stored) return absent;
  // Text that is not base64 becomes empty here and goes through the same number check as the rest.
  const std::string text = base64_decode(*stored).value_or("");
  if (!is_real(text)) file.mark_damaged(section, key);
  return real(text).value_or(0);
}

// Clamps before rounding, so that a huge value cannot overflow the int: with a highest of 3, 7
// gives 3 and -2 gives 0.
int wholeUpTo(double value, int highest) { return round(clamp(value, 0, highest)); }

/// A time of 0 could never be beaten, so whatever is no positive number means that there is none yet.
int bestTime(double seconds) {
  // A time of 0.3 would round to 0, so it is raised to 1. The placeholders for no time are
  // positive and pass through unchanged.
  return is_above(seconds, 0) && seconds <= largestSaved ? std::max(1, round(seconds)) : noTimeShort;
}

}  // namespace

void loadProgress() {
  // Without a file, the globals keep the values they have.
  if (!file_exists(fileName())) return;
  const IniFile file(fileName());
  global.totalRetries = wholeUpTo(readEncoded(file, "playerStats", "Retries", 0), largestSaved);
  global.LvLReached = wholeUpTo(readEncoded(file, "playerStats", "Reach", 0), maxlvls);
  for (int stage = 0; stage < stageCount; ++stage) {
    global.lvlTimeBestS[stage] = bestTime(readEncoded(file, "bestTimes", stageKey(stage), noTimeShort));
    // The clamp to HARD makes the cast yield a named mode: a stored 7 becomes 2.
    global.lvlDiffSolved[stage] =
        static_cast<GameMode>(wholeUpTo(readEncoded(file, "diff", stageKey(stage), EASY), HARD));
  }
  global.lvlTimeBestSFull = bestTime(readEncoded(file, "bestTimes", "FS", noTimeShort));
  // The current volume stands in for a missing key, so the start-up value survives.
  global.musicVol = clamp(readEncoded(file, "setting", "mukke", global.musicVol), 0, 1);
  global.sfxVol = clamp(readEncoded(file, "setting", "sfx", global.sfxVol), 0, 1);
  // Written as 0 or 1, so the test lies halfway. A missing key means on, but text without a number
  // reads as 0 and means off.
  global.vSynch = readPlain(file, "setting", "vsynch", 1) > 0.5;
  global.statRun = readPlain(file, "setting", "statRun", 1) > 0.5;
}

bool scr_globalSave() {
  IniFile file(fileName());
  // Sections, keys and encoding must match those in loadProgress, or a value will not be found
  // again.
  const auto writeEncoded = [&](std::string_view section, std::string_view key, double value) {
    file.write_string(section, key, base64_encode(string(value)));
  };
  writeEncoded("playerStats", "Retries", global.totalRetries);
  writeEncoded("playerStats", "Reach", global.LvLReached);
  for (int stage = 0; stage < stageCount; ++stage) {
    writeEncoded("bestTimes", stageKey(stage), global.lvlTimeBestS[stage]);
  }
  writeEncoded("bestTimes", "FS", global.lvlTimeBestSFull);
  for (int stage = 0; stage < stageCount; ++stage) writeEncoded("diff", stageKey(stage), global.lvlDiffSolved[stage]);
  writeEncoded("setting", "mukke", global.musicVol);
  writeEncoded("setting", "sfx", global.sfxVol);
  file.write_real("setting", "vsynch", global.vSynch);
  file.write_real("setting", "statRun", global.statRun);
  return file.save();
}

// Starts a new run. The found info balls are cleared here and not in resetStageStats, so they last
// from stage to stage.
void scr_resetLvLStatsFull() {
  global.currentlvl = 0;
  global.currentLvlTimeFullS = 0;
  global.infoBallCount = 0;
  global.infoBallFound.fill(false);
  resetStageStats();
}

void resetStageStats() {
  resetStageClock();
  global.currentRetries = 0;
  global.touchedWeapon = global.switchedWeapon = false;
  global.firstWeaponChoice.reset();
  global.weaponCount = global.fireCount = 0;
  global.hits = global.kickHits = global.kills = 0;
  scr_resetLvLStatsNorm();
}

void scr_resetLvLStatsNorm() { global.mainTargetalive.fill(true); }

// Leaves currentLvlTimeTotalS and the clock of the full run alone, so a finished stage's time can
// still be read after the reset.
void resetStageClock() {
  global.currentLvlTimeS = 0;
  global.currentLvlTimeM = global.currentLvlTimeH = 0;
}

}  // namespace ixla
