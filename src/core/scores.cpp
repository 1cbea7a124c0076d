/*
 * Guards achievements and leaderboard uploads behind one test of whether Steam can be used. The
 * two score functions call connect() first, then name a board from global.dataPrefix and hand the
 * time to uploadTime(), which may still turn it down. Achievements take a shorter way: they store
 * the test's result in global.steamapi and act on it at once.
 */
#include "core/scores.hpp"

#include "core/global.hpp"

namespace ixla {
namespace {

bool connect() {
  if (!steam_initialised()) show_debug_message("Steam INACTIVE");
  if (!isSteamUsable()) return false;
  global.steamapi = true;
  show_debug_message("Steam ACTIVE");
  return true;
}

void uploadTime(const std::string& board, int seconds) {
  // A time that isRealTime() rejects neither creates a board nor uploads anything.
  if (!isRealTime(seconds)) return;
  steam_create_leaderboard(board, lb_sort_ascending, lb_disp_time_sec);
  steam_upload_score(board, seconds);
}

/// Tries the leaderboards out on a board of its own.
class obj_GlobalSteam : public Object<obj_GlobalSteam> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_GlobalSteam", .sprite = spr_core, .depth = -100, .visible = false, .persistent = true};

  void create() override {
    if (isSteamUsable() && connect()) uploadTime("Pro Test Times", global.score);
  }
};

const ObjectTypes<obj_GlobalSteam> types;

}  // namespace

bool isSteamUsable() { return steam_initialised() && steam_stats_ready() && steam_is_overlay_enabled(); }

// With a dataPrefix of "AB", stage 3 gives "AB LVL3".
std::string stageBoard(int stage) { return global.dataPrefix + " LVL" + string(stage); }

std::string fullRunBoard() { return global.dataPrefix + " TOTALBEST"; }

void scr_steam_setAch(std::string_view id) {
  global.steamapi = isSteamUsable();
  if (global.steamapi && !steam_get_achievement(id)) steam_set_achievement(id);
}

void scr_submitSteamScore(bool newBest, int curLvL, int tempTS) {
  // connect() stands first, so global.steamapi is set and the state logged even when the time is
  // no new best.
  if (connect() && newBest) uploadTime(stageBoard(curLvL), tempTS);
}

void scr_submitSteamFullTime() {
  if (connect()) uploadTime(fullRunBoard(), global.lvlTimeBestSFull);
}

}  // namespace ixla
