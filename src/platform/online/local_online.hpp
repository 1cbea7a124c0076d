#pragma once

#include "platform/online/online.hpp"
#include "platform/storage/files.hpp"

namespace ixla::engine {

/// Keeps the achievements and each board's best scores in the save folder, under the user's login name.
class LocalOnline final : public Online {
 public:
  static constexpr int rows_kept = 10;

  bool is_initialised() const override { return true; }
  bool are_stats_ready() const override { return true; }
  bool is_overlay_enabled() const override { return true; }

  bool has_achievement(std::string_view id) const override;
  void set_achievement(std::string_view id) override;

  void create_leaderboard(std::string_view name, LeaderboardOrder order, LeaderboardDisplay display) override;
  void upload_score(std::string_view name, int score) override;
  int download_scores(std::string_view name, int first, int last) override;

  std::vector<SteamReply> take_replies() override;

 private:
  std::vector<LeaderboardEntry> rows_of(std::string_view board) const;
  void rank(std::vector<LeaderboardEntry>& rows, std::string_view board) const;

  IniFile achievements_{"achievements.ini"};
  IniFile boards_{"leaderboards.ini"};  ///< A section for each board, with rows such as `1="83 ada"`.
  std::vector<SteamReply> replies_;
  int lastRequest_ = 0;
};

}  // namespace ixla::engine
