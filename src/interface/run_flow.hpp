#pragma once

namespace ixla {

// The ways out of a stage. Each takes effect in full, and the room changes when the calling handler returns.

void scr_ui_menu_goToNextStage(int nxtLvL);
void scr_ui_menu_restartCurrentStage();
/// Ends the run and saves the progress file.
void scr_ui_menu_returnToMain();

/// Removes all that travels from room to room within a stage.
void dismantleStage();
/// Writes the stage that comes next to the debug output.
void logCurrentStage();

/// Stops the clock and the player, and blocks the pause key.
void suspendPlay();
void resumePlay();

}  // namespace ixla
