/*
 * Runs the panels that close a life, a stage or a run. Creation checks that no other panel is up,
 * stops play, reads the clock and only then calls the derived open, which fills in titles and
 * records. Drawing uses that stored time, not the live clock. Won stages share the helpers at the
 * end, where closeStage has to come first, as it sets the stage number that the rating
 * achievements are looked up by.
 */
#include "interface/results_panel.hpp"

#include "core/global.hpp"
#include "core/progress.hpp"
#include "core/scores.hpp"
#include "interface/death_overlay.hpp"
#include "interface/final_stats.hpp"
#include "interface/level_complete.hpp"
#include "interface/pen.hpp"
#include "interface/run_flow.hpp"
#include "weapons/terminal.hpp"

namespace ixla {
namespace {

constexpr Point timerPos{240, 72};
constexpr Point bestTimePos{240, 104};
constexpr Point statlistPos{24, 80};
constexpr double space = 12;

struct RatingAchievements {
  std::string_view normal;
  std::string_view hard;
};

constexpr std::array<RatingAchievements, stageCount> ratingAchievements{{
    {"ACH_STAGE00_NORM_2_11", "ACH_STAGE00_HARD_2_12"},
    {"ACH_STAGE01_NORM_2_13", "ACH_STAGE01_HARD_2_14"},
    {"ACH_STAGE02_NORM_2_15", "ACH_STAGE02_HARD_2_16"},
    {"ACH_STAGE03_NORM_2_17", "ACH_STAGE03_HARD_2_18"},
}};

// Counts the concrete panel types by name, so a new kind of panel has to be added here to be held
// to one at a time.
int panelCount() {
  return instance_number<obj_ui_death>() + instance_number<obj_ui_LvLComplete>() + instance_number<obj_ui_FinalStats>();
}

}  // namespace

void ResultsPanel::create() {
  // The new panel counts itself, so 1 means it is alone. Returning early leaves opened false, and
  // a won stage's onDestroy then keeps its hands off the clock.
  if (panelCount() > 1) {
    instance_destroy();
    return;
  }
  opened = true;
  // A shot still in flight can end the stage while the player stands at a terminal.
  instance_destroy_all<obj_ent_wpnSelectionUI>();
  OverlayMenu::create();
  suspendPlay();
  // Read once the clock has stopped, and before open, which may record it.
  tempTS = readStageTime();
  open();
}

void ResultsPanel::drawGui() {
  dimScreen(0.4);
  drawPanels();
  drawMenu();
  drawStatistics();

  draw_set_halign(fa_center);
  draw_set_font(global.fnt16px);
  draw_text_colour(timerPos.x, timerPos.y, timeText(tempTS), look.top, look.bottom, 1);
  draw_set_font(global.fnt6px);
  draw_text(bestTimePos.x, bestTimePos.y, bestTimeLine);
  drawTitle(titleSt, look.top, look.bottom);
  resetPen();
}

/// The room stays lit and moving, so statistics, time and menu each need a dark ground to be read on.
void ResultsPanel::drawPanels() const {
  drawShade(16, 64, 160, 240, look.panelAlpha);
  drawShade(176, 64, 304, 101, look.panelAlpha);
  // The ground follows the number of rows: two rows from 213 at a pitch of 20 give 206 to 246,
  // three give 206 to 266.
  drawShade(172, menu.rowTop(0) - 7, 308, menu.rowTop(menu.count() - 1) + 13, look.panelAlpha);
}

void ResultsPanel::drawStatistics() const {
  const std::pair<const char*, int> rows[] = {
      {"Total Deaths: ", stat.totalRetries},
      {"Current Deaths: ", stat.currentRetries},
      {"Weapons Collected: ", stat.weaponCount},
      {"Shots Fired: ", stat.fireCount},
      {"Shots Hit: ", stat.hits},
      {"Kills: ", stat.kills},
      {"Intel Found: ", global.infoBallCount},
  };
  draw_set_font(fnt_cb);
  draw_set_halign(fa_left);
  double top = statlistPos.y;
  for (const auto& [label, value] : rows) {
    drawRed(statlistPos.x, top, label + string(value));
    top += space;
  }
}

void StageEndPanel::onDestroy() {
  if (!hasOpened()) return;
  resetStageClock();
  global.currentLvlTimeTotalS = 0;
}

void StageEndPanel::closeStage(int stage) {
  curLvL = stage;
  // A later, easier win leaves the higher stored rating in place.
  global.lvlDiffSolved[stage] = std::max(global.lvlDiffSolved[stage], global.gameMode);
  newBest = recordStageTime(stage, tempTS);
  bestTimeLine = newBest ? "! NEW BEST TIME !" : "BEST TIME: " + string(global.lvlTimeBestS[stage]);
}

void StageEndPanel::saveRecords() const {
  stat.log();
  for (int stage = 0; stage < stageCount; ++stage) {
    show_debug_message("Difficulty lvl " + string(stage) + ": " + string(global.lvlDiffSolved[stage]));
  }
  scr_globalSave();
}

void StageEndPanel::grantRatingAchievements() const {
  // HARD passes both tests and earns both; EASY earns neither.
  if (global.gameMode >= NORMAL) scr_steam_setAch(ratingAchievements[curLvL].normal);
  if (global.gameMode == HARD) scr_steam_setAch(ratingAchievements[curLvL].hard);
}

}  // namespace ixla
