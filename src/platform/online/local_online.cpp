/*
 * Keeps achievements and leaderboards in two ini files and answers score requests from them. Each
 * upload or download rebuilds the board through `rows_of`, which parses the stored rows, drops
 * repeats and has `rank` sort and number them. A download queues its reply at once, and it waits
 * in `replies_` until `take_replies` collects it. A board's order should be set by
 * `create_leaderboard` before its scores are used, since any unknown order sorts as ascending.
 */
#include "platform/online/local_online.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace ixla::engine {
namespace {

constexpr std::string_view unlocked_section = "unlocked";
constexpr std::string_view order_key = "order";
constexpr std::string_view descending = "descending";
constexpr std::string_view ascending = "ascending";

std::string login_name() {
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_name : "player";
}

// "83 ada" gives score 83 and name "ada". Exactly one space is taken after the score, so the name
// may itself hold spaces, but an empty name or a negative score is refused. The rank stays 0 until
// `rank` sets it.
std::optional<LeaderboardEntry> parse_row(const std::string& text) {
  std::istringstream fields(text);
  LeaderboardEntry row;
  if (!(fields >> row.score) || row.score < 0 || fields.get() != ' ' || !std::getline(fields, row.name)) {
    return std::nullopt;
  }
  return row;
}

/// Uploading the same best time again must not fill the board with it.
void add_unless_listed(std::vector<LeaderboardEntry>& rows, LeaderboardEntry row) {
  // Rank is left out of the comparison because a newly uploaded row has none yet.
  const auto isSame = [&](const LeaderboardEntry& other) { return other.score == row.score && other.name == row.name; };
  if (std::ranges::none_of(rows, isSame)) rows.push_back(std::move(row));
}

}  // namespace

bool LocalOnline::has_achievement(std::string_view id) const {
  const auto unlocked = achievements_.read_string(unlocked_section, id);
  if (unlocked != "1") achievements_.mark_damaged(unlocked_section, id);
  return unlocked == "1";
}

void LocalOnline::set_achievement(std::string_view id) {
  achievements_.write_string(unlocked_section, id, "1");
  achievements_.save();
}

void LocalOnline::create_leaderboard(std::string_view name, LeaderboardOrder order, LeaderboardDisplay /*display*/) {
  boards_.write_string(name, order_key, order == lb_sort_descending ? descending : ascending);
}

// Rows are written back under their new ranks: with "83 ada" and "70 bob" on a descending board,
// 75 from ada becomes row 2 and bob moves to row 3.
void LocalOnline::upload_score(std::string_view name, int score) {
  std::vector<LeaderboardEntry> rows = rows_of(name);
  add_unless_listed(rows, {login_name(), score});
  rank(rows, name);
  for (const LeaderboardEntry& row : rows) {
    boards_.write_string(name, std::to_string(row.rank), std::to_string(row.score) + ' ' + row.name);
  }
  boards_.save();
}

int LocalOnline::download_scores(std::string_view name, int first, int last) {
  std::vector<LeaderboardEntry> rows = rows_of(name);
  std::erase_if(rows, [&](const LeaderboardEntry& row) { return row.rank < first || row.rank > last; });
  // Ids start at 1, and a range that holds no rows still gets a reply.
  replies_.push_back({++lastRequest_, json_encode_entries(rows)});
  return lastRequest_;
}

std::vector<SteamReply> LocalOnline::take_replies() { return std::exchange(replies_, {}); }

std::vector<LeaderboardEntry> LocalOnline::rows_of(std::string_view board) const {
  std::vector<LeaderboardEntry> rows;
  for (int place = 1; place <= rows_kept; ++place) {
    const std::string key = std::to_string(place);
    const auto row = parse_row(boards_.read_string(board, key).value_or(""));
    if (row) {
      add_unless_listed(rows, *row);
    } else {
      // A row not taken is lost at the next upload to the board.
      boards_.mark_damaged(board, key);
    }
  }
  rank(rows, board);
  return rows;
}

void LocalOnline::rank(std::vector<LeaderboardEntry>& rows, std::string_view board) const {
  const auto order = boards_.read_string(board, order_key);
  if (order != descending && order != ascending) boards_.mark_damaged(board, order_key);
  const bool highestFirst = order == descending;
  // Being stable, the sort leaves an equal score that was already stored ahead of a new one; the
  // two still get different ranks.
  std::ranges::stable_sort(rows, [highestFirst](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return highestFirst ? a.score > b.score : a.score < b.score;
  });
  // Cut only after sorting, so that the worst rows are the ones dropped.
  if (rows.size() > rows_kept) rows.resize(rows_kept);
  int place = 0;
  for (LeaderboardEntry& row : rows) row.rank = ++place;
}

}  // namespace ixla::engine
