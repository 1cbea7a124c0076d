/*
 * Files the last stage's time and the full run's time, saves them, and then hands out achievements
 * and scores if debugging is off.
 */
#include "interface/final_stats.hpp"

#include "core/global.hpp"
#include "core/scores.hpp"
#include "interface/run_flow.hpp"

namespace ixla {
namespace {

void closeFullRun(int lastStageSeconds) {
  global.currentLvlTimeFullS += lastStageSeconds;
  // A tie is no record: with a best of 650, a total of 650 returns here and 649 is stored.
  if (global.currentLvlTimeFullS >= global.lvlTimeBestSFull) return;
  global.lvlTimeBestSFull = global.currentLvlTimeFullS;
  show_debug_message("NEW FULL BEST TIME: " + string(global.lvlTimeBestSFull));
}

void scr_ui_menu_FinalStats_submit() {
  scr_ui_menu_returnToMain();
  logCurrentStage();
}

const ObjectTypes<obj_ui_FinalStats> types;

}  // namespace

void obj_ui_FinalStats::open() {
  titleSt = "END OF FILE";
  closeStage(maxlvls);
  if (global.countTimeFull) closeFullRun(tempTS);
  // Saving comes after both closings, so that their new bests go into it.
  saveRecords();

  if (global.allowDebug) return;
  grantRatingAchievements();
  if (!global.statRun) return;
  scr_submitSteamFullTime();
  scr_submitSteamScore(newBest, curLvL, tempTS);
}

void obj_ui_FinalStats::submit() { scr_ui_menu_FinalStats_submit(); }

}  // namespace ixla
