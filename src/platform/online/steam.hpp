#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ixla {

bool steam_initialised();
bool steam_stats_ready();
bool steam_is_overlay_enabled();

bool steam_get_achievement(std::string_view id);
void steam_set_achievement(std::string_view id);

enum LeaderboardOrder { lb_sort_ascending, lb_sort_descending };
enum LeaderboardDisplay { lb_disp_numeric, lb_disp_time_sec };

void steam_create_leaderboard(std::string_view name, LeaderboardOrder order, LeaderboardDisplay display);
void steam_upload_score(std::string_view name, int score);
/// Asks for a board's ranks `first` to `last`. The reply bears the returned id and comes in a later step.
int steam_download_scores(std::string_view name, int first, int last);

struct SteamReply {
  int id = 0;
  std::string entries;  ///< JSON text.
};

struct LeaderboardEntry {
  std::string name;
  int score = 0;
  int rank = 0;
};

/// The rows of a reply, or nothing when it is malformed.
std::optional<std::vector<LeaderboardEntry>> json_decode_entries(std::string_view json);

}  // namespace ixla
