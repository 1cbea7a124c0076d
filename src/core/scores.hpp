#pragma once

#include <string>
#include <string_view>

namespace ixla {

bool isSteamUsable();
std::string stageBoard(int stage);
std::string fullRunBoard();

void scr_steam_setAch(std::string_view id);
/// Uploads a stage's time, if it is a new best.
void scr_submitSteamScore(bool newBest, int curLvL, int tempTS);
/// Uploads the best time of a full run, if there is one.
void scr_submitSteamFullTime();

}  // namespace ixla
