/*
 * Ends a stage with a timed screen instead of a menu. Creating a screen sets its alarm and locks
 * the player, the draw events show title and time meanwhile, and the alarm goes back to the main
 * menu. The longer variant also stops the clock and files the time before its wait begins. The
 * menu function at the end stands apart from these screens and acts on whichever instance it is
 * given.
 */
#include "interface/end_screens.hpp"

#include "core/global.hpp"
#include "core/global_display.hpp"
#include "core/progress.hpp"
#include "core/scores.hpp"
#include "interface/hud.hpp"
#include "interface/pen.hpp"
#include "interface/run_flow.hpp"
#include "interface/stage_results.hpp"

namespace ixla {
namespace {

enum Row { resume, divider, mainMenu };

constexpr Point titlePos{320, 64};
constexpr Point timerPos{320, 120};
constexpr Point menuPos{16, 80};
constexpr double space = 20;

/// A title and the stage's time over the dimmed view. It takes no input, and leaves for the main menu by itself.
class EndScreen : public Instance {
 public:
  void create() override {
    // The alarm counts steps, so seconds are multiplied by the room speed: 6 seconds at 60 steps a
    // second give 360.
    alarm[0] = room_speed() * seconds;
    global.playerLocked = true;
  }
  void alarm0() override { scr_ui_menu_returnToMain(); }
  void draw() override {
    drawShade(view_xview, view_yview, view_xview + 2 * guiWidth, view_yview + 2 * guiHeight, 0.6);
  }
  void drawGui() override {
    draw_set_halign(fa_center);
    draw_set_font(fn_message_main);
    drawRed(timerPos.x, timerPos.y, timeText(stageSeconds()));
    drawRed(titlePos.x, titlePos.y, titleSt);
    resetPen();
  }

 protected:
  EndScreen(std::string_view title, double secondsShown) : titleSt(title), seconds(secondsShown) {}

 private:
  // A view, not a copy: the title passed in must outlive the screen, as a string literal does.
  std::string_view titleSt;
  double seconds;
};

struct obj_ui_ig_LvLComplete : Object<obj_ui_ig_LvLComplete, EndScreen> {
  static constexpr ObjectInfo info{.name = "obj_ui_ig_LvLComplete", .depth = -200};

  obj_ui_ig_LvLComplete() : Object("LEVEL COMPLETE", 1) {}
};

/// Also records the stage's time, and lists its statistics.
class obj_ui_ig_LvLComplete2 : public Object<obj_ui_ig_LvLComplete2, EndScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_ig_LvLComplete2", .depth = -200};

  obj_ui_ig_LvLComplete2() : Object("!End of File!", 6) {}

  void create() override {
    Parent::create();
    // This stops the clock before its time is read and recorded; the save further down comes after
    // the record.
    suspendPlay();
    recordStageTime(global.currentlvl, readStageTime());
    stat.log();
    // Outside a statRun the time is recorded and logged, but neither saved here nor rewarded.
    if (!global.statRun) return;
    scr_globalSave();
    if (!stat.firstWeaponChoice) scr_steam_setAch("ACH_NOGUN_2_5");
  }

  void drawGui() override {
    Parent::drawGui();
    drawRed(menuPos.x, menuPos.y - 2 * space, "SPEEDRUN: " + string(global.statRun));
    Point at = menuPos;
    for (const std::string& line : stat.lines("Current Retries: ")) {
      drawRed(at.x, at.y, line);
      at.y += space;
    }
  }

 private:
  StageStats stat;
};

const ObjectTypes<obj_ui_ig_LvLComplete, obj_ui_ig_LvLComplete2> types;

}  // namespace

void scr_ui_menu_ig_LvLComplete(Instance& screen, int spos) {
  // The divider row matches neither branch, so choosing it leaves the screen open.
  if (spos == resume) {
    global.pauseGameState = global.playerLocked = false;
    screen.instance_destroy();
  } else if (spos == mainMenu) {
    screen.instance_destroy();
    scr_ui_menu_returnToMain();
  }
}

}  // namespace ixla
