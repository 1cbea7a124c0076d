/*
 * Closes a won stage: records come first, then the save, then achievements and the score, and the
 * menu choice at last starts a stage or leaves.
 */
#include "interface/level_complete.hpp"

#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/scores.hpp"
#include "interface/run_flow.hpp"

namespace ixla {
namespace {

enum Row { next, replay, mainMenu };

void scr_ui_menu_LvLComp_submit(int spos, int nxtLvL) {
  if (spos == next) scr_ui_menu_goToNextStage(nxtLvL);
  if (spos == replay) scr_ui_menu_restartCurrentStage();
  if (spos == mainMenu) scr_ui_menu_returnToMain();
  // Logged after the choice has been carried out, so NEXT shows the new stage's number.
  logCurrentStage();
}

const ObjectTypes<obj_ui_LvLComplete> types;

}  // namespace

void obj_ui_LvLComplete::open() {
  scr_dj_fadeToTrack(music_LvLComplete);
  closeStage(global.currentlvl);
  titleSt = "STAGE " + string(curLvL) + " COMPLETE";
  // After the last stage this wraps to 0, and the maximum below keeps LvLReached from dropping
  // with it.
  nxtLvL = (curLvL + 1) % stageCount;
  global.LvLReached = std::max(global.LvLReached, nxtLvL);
  // Stage 0 starts the sum afresh: 90 seconds there and 120 in stage 1 make 210.
  if (global.countTimeFull) global.currentLvlTimeFullS = tempTS + (curLvL == 0 ? 0 : global.currentLvlTimeFullS);
  saveRecords();

  if (global.allowDebug) return;
  grantAchievements();
  if (global.statRun) scr_submitSteamScore(newBest, curLvL, tempTS);
}

void obj_ui_LvLComplete::grantAchievements() const {
  if (stat.kills == 0 && curLvL == 0) scr_steam_setAch("ACH_PACIFIST_S00_2_6");
  if (stat.kills == 0 && curLvL == 1) scr_steam_setAch("ACH_PACIFIST_S01_2_7");
  // The last stage's are earned at the end of the story.
  if (curLvL < maxlvls) grantRatingAchievements();
}

void obj_ui_LvLComplete::submit() { scr_ui_menu_LvLComp_submit(menu.spos, nxtLvL); }

}  // namespace ixla
