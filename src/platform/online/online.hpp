#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/current.hpp"
#include "platform/online/steam.hpp"

namespace ixla::engine {

/// Whatever keeps achievements and leaderboards: what the `steam_` operations talk to.
class Online : public Current<Online> {
 public:
  virtual ~Online() = default;

  virtual bool is_initialised() const = 0;
  virtual bool are_stats_ready() const = 0;
  virtual bool is_overlay_enabled() const = 0;

  virtual bool has_achievement(std::string_view id) const = 0;
  virtual void set_achievement(std::string_view id) = 0;

  virtual void create_leaderboard(std::string_view name, LeaderboardOrder order, LeaderboardDisplay display) = 0;
  virtual void upload_score(std::string_view name, int score) = 0;
  virtual int download_scores(std::string_view name, int first, int last) = 0;

  /// The replies that have come since the last call.
  virtual std::vector<SteamReply> take_replies() = 0;
};

/// The text of a reply that holds these rows.
std::string json_encode_entries(const std::vector<LeaderboardEntry>& entries);

}  // namespace ixla::engine
