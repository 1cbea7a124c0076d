/*
 * Looks up the entered room in one table and runs the sequence of its row, which creates
 * controllers, fades and music and sets display options. The sequences are built from smaller
 * ones, so a change to stageRoom() also reaches stageRoomWithHud() and the three sequences that
 * call that one. They share state through global: the backdrop style is written before the
 * sequence runs, while the HUD flag changes only in the sequences that write it and is otherwise
 * left as it was.
 */
#include "level/room_setup.hpp"

#include "core/camera.hpp"
#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/global_display.hpp"
#include "core/global_game.hpp"
#include "core/global_input.hpp"
#include "core/scores.hpp"
#include "effects/particles.hpp"
#include "effects/screen_fades.hpp"
#include "interface/hud.hpp"
#include "level/clouds.hpp"
#include "menus/cursor.hpp"
#include "world/backdrop.hpp"
#include "world/editor.hpp"
#include "world/editor_menus.hpp"
#include "world/grid_setup.hpp"

namespace ixla {
namespace {

void fadeIn() { instance_create<oFxFadeIn>(0, 0); }

/// These outlive the room, and end with the stage.
void makeStageControllers() {
  // Creating only what is missing matters because this runs again on each entry, when the
  // controllers of an earlier room may still be alive.
  instance_create_if_missing<obj_lvldat_BGFactory>();
  instance_create_if_missing<obj_fx_pMan>();
}

void startUp() {
  instance_create_if_missing<obj_GlobalGame>();
  instance_create_if_missing<obj_GlobalReg>();
  instance_create_if_missing<obj_GlobalInput>();
  instance_create_if_missing<obj_GlobalDisplay>();
  instance_create_if_missing<obj_fx_LMan>();
  scr_steam_setAch("ACH_DEPLOYED_2_1");
}

void mainMenu() {
  instance_create_if_missing<obj_GlobalHUD>();
  instance_create_if_missing<obj_ui_mouseIcon>();
  instance_create_if_missing<obj_DJ>();
  scr_dj_fadeToTrack(music_menuLoop_01);
  // A room entered through plain stageRoom() does not undo this; the sequences that show the HUD
  // set the flag themselves.
  global.showHUD = false;
  globalDisplay().overlayActive = true;
}

void editorMenu() { instance_create<obj_ui_editorTopNav>(0, 0); }

void outro() {
  fadeIn();
  scr_dj_fadeToTrack(music_wahlala);
}

void stageRoom() {
  instance_create<obj_lvldat_mainGridSetup>(0, 0);
  fadeIn();
}

void stageRoomWithHud() {
  stageRoom();
  global.showHUD = true;
}

/// The first rooms of the city take the zoom once more, after the HUD.
void zoomedStageRoom() {
  stageRoomWithHud();
  scr_cameraSetZoom();
}

void stageRoomWithParticles() {
  // Asks for the particle manager alone, without the backdrop factory that makeStageControllers()
  // would add.
  instance_create_if_missing<obj_fx_pMan>();
  stageRoomWithHud();
}

void stageStart() {
  makeStageControllers();
  stageRoomWithHud();
}

void openingRoom() {
  makeStageControllers();
  instance_create<obj_fx_whiteIn>(0, 0);
  instance_create<obj_fx_blackOutBG>(0, 0);
  scr_dj_fadeToTrack(music_SpaceAmbient2);
}

/// The tank flashes by itself, so this room has no fade to apply the zoom.
void tankRoom() {
  makeStageControllers();
  // No other sequence here writes these offsets, so leaving this room does not by itself put them
  // back.
  global.bgfOffsetX = {0, 0, 0};
  global.bgfOffsetY = {0, 100, 150};
  instance_create<obj_lvldat_mainGridSetup>(0, 0);
  scr_cameraSetZoom();
  global.showHUD = true;
}

void jetLevel() {
  makeStageControllers();
  instance_create<obj_fx_whiteIn>(0, 0);
  instance_create<obj_jl_lvl_deco_cloudSpawner>(0, 0);
  global.showHUD = true;
  scr_dj_fadeToTrack(music_blipclash);
}

void editorArena() {
  makeStageControllers();
  instance_create<obj_editorGrid>(0, 0);
  fadeIn();
}

struct RoomSetUp {
  Room room;
  // A plain function pointer: a sequence takes no argument and is not told which room it runs for.
  // What differs between rooms needs its own function or a field in the row.
  void (*sequence)();
  std::optional<BackdropStyle> bgStyle;  ///< Without one, the style of the room before stays.
};

using enum BackdropStyle;

// Give a room one row: the search stops at the first match, so a second row for it would have no
// effect. The style none is a value that gets written, unlike a missing one: rm_ailab_entry sets
// none, and rm_ailab_center entered straight after it leaves that in place.
constexpr RoomSetUp setUps[]{
    {init_Logo, startUp},
    {gs00_blank, editorArena, city},
    {in01_spawn, openingRoom, opening},
    {rm_sc01_spawn, tankRoom, industry},
    {rm_sc01_sector01, zoomedStageRoom, city},
    {rm_sc01_01, zoomedStageRoom, city},
    {rm_ailab_entry, stageRoom, none},
    {rm_ailab_center, stageRoom},
    {rm_ailab_sector01, stageRoomWithHud, none},
    {rm_ailab_hangar01, stageRoomWithParticles, none},
    {rm_ailab_boss, stageRoom, bossRoom},
    {rm_ailab_postboss, stageRoomWithHud, none},
    {rm_ailab_hangar, stageRoomWithHud, city},
    {rm_ailab_hangarold, stageRoom, city},
    {rm_ailab_mechwalk01, stageStart, city},
    {gs01_spawnCenter, stageStart, city},
    {gs01_topLeft, stageRoom, city},
    {gs01_topLeft02, stageRoom, city},
    {gs01_farLeft, stageRoom, cave},
    {gs01_topRight, stageRoom, city},
    {gs01_topRight02, stageRoom, city},
    {gs01_farRight, stageRoom, city},
    {gs01_lowerLeft, stageRoom, sewer},
    {gs01_lowerLeft02, stageRoom, sewer},
    {gs01_lowerRight, stageRoom, sewer},
    {gs01_lowerRight02, stageRoom, sewer},
    {gs01_lowerCenter, stageRoom, sewer},
    {rm_sc02_spawn, stageStart, cave},
    {rm_sc02_entry, stageRoom, cave},
    {rm_sc02_top01, stageRoom, cave},
    {rm_sc02_top02, stageRoom, none},
    {rm_sc02_lower01, stageRoom, cave},
    {rm_sc02_lower02, stageRoom, none},
    {rm_sc02_exit, stageRoom, cave},
    {rm_sc02_preboss, stageRoom, cave},
    {gs01_hiveCenter, stageRoom, none},
    {rm_sc03_spawn, stageStart, none},
    {rm_sc03_entry, stageRoom, none},
    {rm_sc03_sector01, stageRoom, none},
    {rm_sc03_sector02, stageRoom, none},
    {rm_sc03_sector03, stageRoom, none},
    {rm_sc03_sector04, stageRoom, none},
    {rm_sc03_sector05, stageRoom, none},
    {rm_sc03_hangar, stageRoom},
    {men_Main, mainMenu},
    {men_Editor, editorMenu},
    {in00_story, fadeIn},
    {out00_story, outro},
    {jl_0_0, jetLevel, flight},
};

}  // namespace

void setUpRoom(Room entered) {
  const auto* setUp = std::ranges::find(setUps, entered, &RoomSetUp::room);
  // A room without a row gets nothing extra and keeps the backdrop style too.
  if (setUp == std::end(setUps)) return;
  // Set first, so that objects made by the sequence can already read the new style.
  if (setUp->bgStyle) global.bgStyle = *setUp->bgStyle;
  setUp->sequence();
}

}  // namespace ixla
