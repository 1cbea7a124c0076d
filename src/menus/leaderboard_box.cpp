/*
 * Shows the top rows of Steam leaderboards on a panel. download() sends a request and keeps its
 * id, asyncSteam() later finds the board by that id and fills in its rows, and draw() shows the
 * board that scoreShow selects. Until a usable reply comes, or if it has too few rows, the board
 * stays empty and the panel says so.
 */
#include "menus/leaderboard_box.hpp"

#include "core/global.hpp"
#include "core/scores.hpp"
#include "interface/pen.hpp"

namespace ixla {
namespace {

constexpr int mostRows = 5;
constexpr std::size_t longestName = 16;

// From the panel's corner.
constexpr double rankPosX = 5;
constexpr double namePosX = 25;
constexpr double scorePosX = 97;
constexpr double startPosY = 13;
constexpr double vspace = 10;

/// Names come from other players: none may break its line or, in the current font, run into the scores.
std::string fitted(std::string_view name) {
  // 97 - 25 - 2 leaves 70 pixels for a name.
  constexpr double columnWidth = scorePosX - namePosX - 2;
  std::string line;
  for (const char letter : name.substr(0, longestName)) {
    // A bare # would break the line, so it is escaped, and a line break becomes a space. The
    // escaped pair is added whole, so a cut never splits it.
    const std::string longer = line + (letter == '#' ? "\\#" : std::string(1, letter == '\n' ? ' ' : letter));
    if (string_width(longer) > columnWidth) break;
    line = longer;
  }
  return line;
}

/// The best times of a full run.
struct obj_SteamTotalBestT : Object<obj_SteamTotalBestT, LeaderboardBox> {
  static constexpr ObjectInfo info{.name = "obj_SteamTotalBestT", .sprite = spr_ui_leaderboardBG};

  void create() override { download(fullRunBoard(), 3); }
};

const ObjectTypes<obj_steamStats, obj_SteamTotalBestT> types;

}  // namespace

void LeaderboardBox::download(const std::string& name, std::size_t fewestRows) {
  global.steamapi = isSteamUsable();
  if (global.steamapi) boards.push_back({steam_download_scores(name, 1, mostRows), fewestRows});
}

void LeaderboardBox::asyncSteam(const SteamReply& reply) {
  const auto board = std::ranges::find(boards, reply.id, &Board::request);
  // Replies to requests that this box did not make are ignored.
  if (board == boards.end()) return;
  auto rows = json_decode_entries(reply.entries);
  if (!rows || rows->size() < board->fewestRows) return;
  if (rows->size() > mostRows) rows->resize(mostRows);
  board->rows = std::move(*rows);
}

std::span<const LeaderboardEntry> LeaderboardBox::shownRows() const {
  // A box without boards, or a selection out of range, shows no rows.
  if (scoreShow < 0 || scoreShow >= std::ssize(boards)) return {};
  return boards[scoreShow].rows;
}

void LeaderboardBox::draw() {
  draw_self();
  if (!global.steamapi) return;
  draw_set_halign(fa_left);
  // Must be set before fitted() runs, which measures in the current font.
  draw_set_font(fnt_cb);
  const auto write = [this](double column, int row, std::string_view text) {
    drawSilver(x + column, y + startPosY + row * vspace, text);
  };
  int row = 0;
  for (const LeaderboardEntry& entry : shownRows()) {
    write(rankPosX, row, string(entry.rank));
    write(namePosX, row, fitted(entry.name));
    // row moves on here, after the last of the three columns has used it.
    write(scorePosX, row++, string(entry.score));
  }
  if (shownRows().empty()) {
    for (const char* line : {"EMPTY", "NOT ENOUGH", "ENTRIES"}) write(rankPosX, row++, line);
  }
  resetPen();
}

void obj_steamStats::create() {
  for (int stage = 0; stage < stageCount; ++stage) download(stageBoard(stage), 1);
}

}  // namespace ixla
