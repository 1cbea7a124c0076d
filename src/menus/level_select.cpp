#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/progress.hpp"
#include "interface/menu_input.hpp"
#include "interface/pen.hpp"
#include "menus/menu_screen.hpp"
#include "menus/message_boxes.hpp"

namespace ixla {
namespace {

enum Item { GO, LEVEL_SELECT, DIFFICULTY, BACK };

constexpr std::array titleSt{"START GAME", "SELECT LEVEL", "SELECT DIFFICULTY", "TO MAIN MENU"};
constexpr int ratingCount = HARD + 1;

constexpr Point titlePos{672, 46};
constexpr Point treePos{672, 112};
constexpr Point txtBoxPos{432, 384};
// The pictures of the stages and of the ratings lie in two rows, each centred on this left edge.
constexpr double middleSlotX = 624;
constexpr double slotPitch = 128;
constexpr double lvlImgPosY = 128;
constexpr double difficultyImgPosY = 256;

/// Draws a row of `count` slots, all blank but the chosen one, and returns the left edge of that.
double drawSlots(int count, int chosen, double y) {
  const auto slotX = [count](int slot) { return middleSlotX + (slot - (count - 1) / 2.0) * slotPitch; };
  for (int slot = 0; slot < count; ++slot) {
    if (slot != chosen) draw_sprite(spr_ui_lvlImgBlank, 0, slotX(slot), y);
  }
  return slotX(chosen);
}

void scr_ui_menu_lvlSelect_submit(int spos, int lvlSel, GameMode gameMode) {
  scr_resetLvLStatsFull();
  if (spos == GO) {
    global.gameMode = gameMode;
    global.currentlvl = lvlSel;
    global.pauseGameState = false;
    room_goto(lvlSpawn[lvlSel]);
    scr_dj_fadeOut();
  } else if (spos == BACK) {
    room_goto(men_Main);
  }
}

/// Starts a stage with a chosen rating and without the story. Such a run is kept off the leaderboards.
class obj_ui_lvlSelect : public Object<obj_ui_lvlSelect, MenuScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_lvlSelect", .sprite = img_ui_selector};

  obj_ui_lvlSelect() : Object({"!-GO-!", "LEVEL SELECT", "DIFFICULTY", "BACK"}, 64) {}

  void create() override {
    Parent::create();
    global.statRun = false;
    txtBox = instance_create<obj_ui_textboxLvLSel>(txtBoxPos.x, txtBoxPos.y);
  }

  void onDestroy() override { txtBox.destroy(); }

  void step() override {
    const MenuKeys keys = readMenuKeys(Stick::ignored);
    // On the way to GO the stage becomes one that may be played: a hard run starts at the beginning.
    if (menu.move(keys.vertical)) lvlSel = gameMode == HARD ? 0 : std::min(lvlSel, global.LvLReached);
    if (keys.horizontal != 0) change(keys.horizontal);
    if ((keys.vertical != 0 || keys.horizontal != 0) && txtBox) txtBox->describe(lvlSel, menu.spos, gameMode);
    if (keys.submit) {
      scr_ui_menu_lvlSelect_submit(menu.spos, lvlSel, gameMode);
      playMenuSound(snd_ui_button_tabRet);
    }
  }

  void draw() override {
    draw_set_halign(fa_center);
    draw_set_font(fn_message_title);
    drawRed(titlePos.x, titlePos.y, titleSt[menu.spos]);
    if (menu.spos != BACK) drawChoices();
    drawStageTree(treePos);
    draw_sprite(spr_ui_lvltreeGlobal_sel, lvlSel, treePos.x, treePos.y);
    drawMenu(fn_message_main, txtCol_slvr1, txtCol_slvr2);
  }

 private:
  void change(int way) {
    if (menu.spos == LEVEL_SELECT) lvlSel = cycled(lvlSel, way, stageCount);
    if (menu.spos == DIFFICULTY) gameMode = static_cast<GameMode>(cycled(gameMode, way, ratingCount));
    playSidewaysSound(way);
  }

  /// The choice being made spreads out into its row; the other keeps to the middle.
  void drawChoices() const {
    if (menu.spos != GO) drawArrows({titlePos.x, titlePos.y + 8}, 224);
    const double stageX = menu.spos == LEVEL_SELECT ? drawSlots(stageCount, lvlSel, lvlImgPosY) : middleSlotX;
    const double ratingX = menu.spos == DIFFICULTY ? drawSlots(ratingCount, gameMode, difficultyImgPosY) : middleSlotX;
    drawStagePicture(lvlSel, stageX, lvlImgPosY);
    draw_sprite(spr_ui_difficultyImg, gameMode, ratingX, difficultyImgPosY);
  }

  int lvlSel = 0;
  GameMode gameMode = NORMAL;
  Handle<obj_ui_textboxLvLSel> txtBox;
};

const ObjectTypes<obj_ui_lvlSelect> types;

}  // namespace
}  // namespace ixla
