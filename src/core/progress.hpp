#pragma once

namespace ixla {

/// Takes from the progress file whatever can be read of it.
void loadProgress();
/// Replaces the progress file whole, or leaves it as it was and returns false; the first failure is reported.
bool scr_globalSave();

/// Forgets the run, and keeps all that the progress file holds.
void scr_resetLvLStatsFull();
/// Forgets the stage: its clock, its counters and its targets.
void resetStageStats();
/// Puts the three targets back.
void scr_resetLvLStatsNorm();
void resetStageClock();

}  // namespace ixla
