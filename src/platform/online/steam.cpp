/*
 * Passes each `steam_` call on to the `Online` that is current at the moment of the call, with its
 * arguments unchanged. No state is kept here, so ids, replies and stored scores are wholly the
 * concern of that implementation.
 */
#include "platform/online/steam.hpp"

#include "platform/online/online.hpp"

namespace ixla {

using engine::Online;

bool steam_initialised() { return Online::current().is_initialised(); }
bool steam_stats_ready() { return Online::current().are_stats_ready(); }
bool steam_is_overlay_enabled() { return Online::current().is_overlay_enabled(); }

bool steam_get_achievement(std::string_view id) { return Online::current().has_achievement(id); }
void steam_set_achievement(std::string_view id) { Online::current().set_achievement(id); }

void steam_create_leaderboard(std::string_view name, LeaderboardOrder order, LeaderboardDisplay display) {
  Online::current().create_leaderboard(name, order, display);
}
void steam_upload_score(std::string_view name, int score) { Online::current().upload_score(name, score); }
int steam_download_scores(std::string_view name, int first, int last) {
  return Online::current().download_scores(name, first, last);
}

}  // namespace ixla
