/*
 * Moves the game between stages and the main menu, and switches play on and off through four
 * shared flags.
 */
#include "interface/run_flow.hpp"

#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/progress.hpp"
#include "effects/particles.hpp"
#include "player/ixla.hpp"
#include "world/backdrop.hpp"

namespace ixla {
namespace {

/// A fresh start lifts the rating to `leastRating`, and never lowers it.
void startStage(int stage, GameMode leastRating) {
  dismantleStage();
  global.currentlvl = stage;
  // EASY with a least rating of NORMAL becomes NORMAL, while HARD stays HARD.
  global.gameMode = std::max(global.gameMode, leastRating);
  resetStageStats();
  resumePlay();
  room_goto(lvlSpawn[stage]);
}

}  // namespace

void scr_ui_menu_goToNextStage(int nxtLvL) {
  startStage(nxtLvL, NORMAL);
  scr_dj_playRNDTrack();
}

// Restarting stage 0 lifts the rating to HARD; a later stage is lifted to NORMAL at least.
void scr_ui_menu_restartCurrentStage() { startStage(global.currentlvl, global.currentlvl == 0 ? HARD : NORMAL); }

void scr_ui_menu_returnToMain() {
  room_goto(men_Main);
  global.countTime = global.countTimeFull = false;
  global.pauseGameState = true;
  scr_resetLvLStatsFull();
  // Saving follows the reset, so it sees the values that the reset left.
  scr_globalSave();
  dismantleStage();
}

void dismantleStage() { instance_destroy_all<obj_ixla, obj_lvldat_BGFactory, obj_fx_pMan>(); }

void logCurrentStage() { show_debug_message("CURRENTLEVEL: " + string(global.currentlvl)); }

// Sets the same four flags that resumePlay sets the other way; countTimeFull is in neither.
void suspendPlay() {
  global.countTime = global.showHUD = false;
  global.pauseGameState = global.playerLocked = true;
}

void resumePlay() {
  global.countTime = global.showHUD = true;
  global.pauseGameState = global.playerLocked = false;
}

}  // namespace ixla
