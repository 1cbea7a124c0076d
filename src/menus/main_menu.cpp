/*
 * Runs the main menu's room on two pieces of state, the chosen stage and the selected item. Menu
 * keys and the mouse change them, `showChoice` passes a change on to the description and
 * leaderboard boxes, and the draw event reads them afresh. `submit` brings the stage down to one
 * that has been reached and hands it to `scr_ui_menu_main_submit`, which starts a run, opens the
 * options or ends the game. Apart from this, two alarms take turns to swap the background.
 */
#include "menus/main_menu.hpp"

#include "core/dj.hpp"
#include "core/global.hpp"
#include "interface/menu_input.hpp"
#include "interface/pen.hpp"
#include "menus/leaderboard_box.hpp"
#include "menus/menu_screen.hpp"
#include "menus/message_boxes.hpp"

namespace ixla {
namespace {

/// A menu of five items, which may share these actions, quits with its last.
enum Item { PLAY, OPTIONS, QUIT, FIFTH_ITEM = 4 };

constexpr std::string_view titleSt = "v 1.5";
constexpr std::string_view buildDateSt = "BUILD DATE: 2016-11-28";

constexpr Point titlePos{640, 64};
constexpr Point treePos{640, 112};
constexpr Point lvlImgPos{416, 128};
constexpr Point txtBox2Pos{544, 144};  // the stage's description
constexpr Point txtBoxPos{416, 240};   // the controls
constexpr Point hiScorePos{624, 440};
/// The side of a stage's square in the tree.
constexpr double treeCell = 32;

// Stage 0 lies maxlvls / 2 cells left of the tree's middle, and each further stage 32 pixels to
// the right. Dividing by 2.0 keeps the half cell if maxlvls is odd.
constexpr Point treeCellCentre(int stage) { return {treePos.x + (stage - maxlvls / 2.0) * treeCell, treePos.y}; }

/// These pictures have their light painted in, so the overlay shader is given none to add.
void drawSelfLit(Sprite sprite, double frame, Point at) {
  texture_set_stage(shader_get_sampler_index(shaderOverlay, "texOverlay"), {});
  shader_set(shaderOverlay);
  draw_sprite(sprite, frame, at.x, at.y);
  // Without this, the sprites drawn next would go through the overlay shader too.
  shader_reset();
}

/// Only a run from the first stage is rated hard, and timed as a whole.
void startRun(int stage) {
  global.countTimeFull = stage == 0;
  global.gameMode = stage == 0 ? HARD : NORMAL;
  // A start at stage 0 leaves the pause flag as it is; `obj_ui_storyIntro` clears it once its last
  // page is turned.
  if (stage > 0) {
    global.pauseGameState = false;
    scr_dj_playRNDTrack();
  }
  global.currentLvlTimeFullS = 0;
  global.currentlvl = stage;
  room_goto(storySpawn[stage]);
}

struct obj_ui_titleLogo : Object<obj_ui_titleLogo> {
  static constexpr ObjectInfo info{.name = "obj_ui_titleLogo", .sprite = spr_ui_titleLogo_scan};

  void draw() override { drawSelfLit(sprite_index, image_index, {x, y}); }
};

/// Where every run starts. While PLAY is selected, left and right choose the stage.
class obj_ui_mainMen : public Object<obj_ui_mainMen, MenuScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_mainMen", .sprite = img_ui_selector};

  obj_ui_mainMen() : Object({"PLAY", "OPTIONS", "QUIT"}, 64) {}

  void create() override {
    Parent::create();
    lvlSel = global.LvLReached;
    txtBox = instance_create<obj_ui_textboxMSG>(txtBoxPos.x, txtBoxPos.y);
    txtBox2 = instance_create<obj_ui_textboxLvLSel>(txtBox2Pos.x, txtBox2Pos.y);
    hiScoreBox = instance_create<obj_steamStats>(hiScorePos.x, hiScorePos.y);
    // Comes after the boxes are made and `lvlSel` is set, because `showChoice` passes over a box
    // that does not exist.
    showChoice();
    alarm[0] = room_speed() * random_range(0.5, 4);
  }

  // The boxes are instances of their own, so they have to be taken down along with the menu.
  void onDestroy() override {
    txtBox.destroy();
    txtBox2.destroy();
    hiScoreBox.destroy();
  }

  // The background glitches for a moment every few seconds.
  void alarm0() override {
    background_layer[0].index =
        choose({spr_bg_ui_MenuBG0, spr_bg_ui_MenuBG1, spr_bg_ui_MenuBG2, spr_bg_ui_MenuBG3, spr_bg_ui_MenuBG4});
    // Counted in steps, unlike the waits in seconds around it. Alarm 1 then restores the plain
    // background and sets alarm 0 again, so the two keep each other going.
    alarm[1] = irandom_range(6, 18);
  }
  void alarm1() override {
    background_layer[0].index = spr_bg_ui_MenuBG;
    alarm[0] = room_speed() * random_range(1, 4);
  }

  void mouseLeftPressed() override {
    // A press selects an item without acting on it; the release does that. A press that hits no
    // item is tried on the stage tree.
    if (!menu.selectAt(pointerInRoom())) pickStageAt(pointerInRoom());
  }
  void mouseLeftReleased() override {
    if (menu.selectAt(pointerInRoom())) submit();
  }

  void step() override {
    const MenuKeys keys = readMenuKeys();
    if (menu.move(keys.vertical)) showChoice();
    if (menu.spos == PLAY && keys.horizontal != 0) {
      // Goes through locked stages as well, which is why `submit` has to limit the result.
      lvlSel = cycled(lvlSel, keys.horizontal, stageCount);
      playSidewaysSound(keys.horizontal);
      showChoice();
    }
    if (keys.submit) {
      submit();
      playMenuSound(snd_ui_button_tabRet);
    }
    if (global.allowDebug && keyboard_check_released(key_of('J'))) skipToJet();
  }

  void draw() override {
    drawStageChoice();
    drawCaptions();
    draw_sprite_ext(spr_ui_keys, 0, txtBoxPos.x, txtBoxPos.y + 16, 1, 1, 0, c_white, 0.7);
    draw_sprite_ext(spr_ui_gamepad, 0, txtBoxPos.x, txtBoxPos.y + 100, 1, 1, 0, c_white, 0.7);
    drawMenu(global.fnt12px, c_white, c_white);
  }

 private:
  void showChoice() {
    if (txtBox2) txtBox2->describe(lvlSel, menu.spos, global.gameMode);
    if (hiScoreBox) hiScoreBox->scoreShow = lvlSel;
  }

  void pickStageAt(Point pointer) {
    // The furthest stage reached is included, but locked ones cannot be picked with the mouse.
    for (int stage = 0; stage <= global.LvLReached; ++stage) {
      const Point centre = treeCellCentre(stage);
      // With a centre at x = 640, a pointer at 655 hits and one at 656 does not, so the border
      // between two squares belongs to neither.
      if (abs(pointer.x - centre.x) >= treeCell / 2 || abs(pointer.y - centre.y) >= treeCell / 2) continue;
      menu.spos = PLAY;
      lvlSel = stage;
      showChoice();
    }
  }

  /// A locked stage can be looked at, but the run then starts at the furthest one reached.
  void submit() { scr_ui_menu_main_submit(*this, menu.spos, std::min(lvlSel, global.LvLReached)); }

  static void skipToJet() {
    // Sets up the run by itself instead of through `startRun`, so the full-time counters keep
    // their values.
    global.gameMode = HARD;
    global.currentlvl = maxlvls;
    global.pauseGameState = false;
    room_goto(jl_0_0);
  }

  void drawStageChoice() const {
    drawStagePicture(lvlSel, lvlImgPos.x, lvlImgPos.y);
    drawStageTree(treePos);
    // The furthest stage gets no mark: with LvLReached at 2, stages 0 and 1 are marked with the
    // difficulty stored for them.
    for (int stage = 0; stage < global.LvLReached; ++stage) {
      draw_sprite(spr_ui_lvltreeGlobal_in_diff, global.lvlDiffSolved[stage], treeCellCentre(stage).x, treePos.y);
    }
    drawSelfLit(spr_ui_lvltreeGlobal_sel, lvlSel, treePos);
    if (menu.spos == PLAY) drawArrows(treePos, 80);
  }

  static void drawCaptions() {
    draw_set_halign(fa_center);
    draw_set_font(fnt_cb);
    draw_text_colour(titlePos.x, titlePos.y - 18, buildDateSt, txtCol_viol2, txtCol_viol1, 0.8);
    if (global.allowDebug) {
      draw_text_colour(titlePos.x, titlePos.y - 10, "!DEBUG VERSION!", txtCol_red1, txtCol_viol1, 0.8);
    }
    draw_set_font(global.fnt16px);
    drawRed(titlePos.x, titlePos.y, titleSt);
  }

  // May point at a locked stage, so it must not be used to start a run without the limit in
  // `submit`.
  int lvlSel = 0;
  Handle<obj_ui_textboxMSG> txtBox;
  Handle<obj_ui_textboxLvLSel> txtBox2;
  Handle<obj_steamStats> hiScoreBox;
};

const ObjectTypes<obj_ui_titleLogo, obj_ui_mainMen> types;

}  // namespace

// `lvlSel` must already be limited to a stage reached, since `startRun` uses it as an index
// unchecked. An item that matches no action, such as 3, does nothing.
void scr_ui_menu_main_submit(Instance& menu, int spos, int lvlSel) {
  if (spos == PLAY) {
    startRun(lvlSel);
    menu.instance_destroy();
  } else if (spos == OPTIONS) {
    menu.instance_destroy();
    room_goto(men_Options);
  } else if (spos == QUIT || spos == FIFTH_ITEM) {
    game_end();
  }
}

}  // namespace ixla
