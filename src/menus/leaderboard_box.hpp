#pragma once

#include <span>
#include <string>
#include <vector>

#include "resources/resources.hpp"

namespace ixla {

/// A panel that downloads the top of some leaderboards and shows one of them.
class LeaderboardBox : public Instance {
 public:
  int scoreShow = 0;  ///< Which of its boards it shows.

  /// Empty while that board has not arrived, or has too few entries.
  std::span<const LeaderboardEntry> shownRows() const;

  void asyncSteam(const SteamReply& reply) override;
  void draw() override;

 protected:
  /// Adds a board, which counts as empty while it has fewer than `fewestRows` entries.
  void download(const std::string& name, std::size_t fewestRows);

 private:
  struct Board {
    int request;
    std::size_t fewestRows;
    std::vector<LeaderboardEntry> rows;
  };

  std::vector<Board> boards;
};

/// The best times of each stage.
struct obj_steamStats : Object<obj_steamStats, LeaderboardBox> {
  static constexpr ObjectInfo info{.name = "obj_steamStats", .sprite = spr_ui_leaderboardBG};

  void create() override;
};

}  // namespace ixla
