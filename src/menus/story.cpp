/*
 * Shows the intro and the outro as pages of typed text over a picture. Both share one cycle: a
 * page is held, alarm 3 releases it, and a key or pad press turns it, changes the picture and
 * starts the next hold. Turning the last page calls `finish`, where the two differ: the intro
 * enters the first stage, and the outro gives way to the final statistics.
 */
#include "core/global.hpp"
#include "core/global_input.hpp"
#include "effects/screen_fades.hpp"
#include "interface/final_stats.hpp"
#include "interface/menu_input.hpp"
#include "menus/narrator.hpp"

namespace ixla {
namespace {

constexpr std::string_view introPages[]{
    "Vudevuzi - date: unknown#A beautiful place. Home to a great diversity of lifeforms and complex ecosystems.",
    "However seeds of discord had grown to interfere with its natural balance.",
    "Eons of war, corruption and experimentation had finally taken their toll and left irreversible devastation "
    "behind.",
};

constexpr std::string_view outroPages[]{
    "A soul has escaped...",
    "Uncertain of the future...",
    "This may just be the beginning...",
    "Thank you for playing!#A game by Talvenor",
};

constexpr Point txtPos{22, 160};
constexpr int textWidth = 390;
constexpr Point nxtBtnPos{430, 245};

/// Pages of text under the frames of the instance's sprite. A page cannot be turned in its first two seconds.
class StoryScreen : public Narrator {
 public:
  void create() override {
    Narrator::create();
    // The frames are not an animation; `step` sets the frame to the page number.
    image_speed = 0;
    holdPage();
  }

  void alarm3() override { canNxt = true; }

  void step() override {
    // Input during the hold is dropped, not saved up for later.
    if (!canNxt) return;
    nextIcon.fadeIn();
    if (!keyboard_check_released(globalInput().k_jump) && !padConfirmPressed()) return;
    instance_create<oFxFadeIn>(0, 0);
    turnPage();
    // Has to follow `turnPage`, or the picture would lag one page behind the text.
    image_index = story.page();
    holdPage();
    if (story.hasEnded()) finish();
  }

  void draw() override {
    draw_self();
    drawPage(txtPos, textWidth, nxtBtnPos);
  }

 protected:
  using Narrator::Narrator;

 private:
  virtual void finish() = 0;

  void holdPage() {
    canNxt = false;
    // Alarms 0 and 1 already belong to `Narrator`.
    alarm[3] = 2 * room_speed();
  }

  bool canNxt = false;
};

class obj_ui_storyIntro : public Object<obj_ui_storyIntro, StoryScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_storyIntro", .sprite = spr_ui_storyImg_01};

  obj_ui_storyIntro() : Object(introPages) {}

 private:
  void finish() override {
    global.pauseGameState = false;
    room_goto(lvlSpawn[0]);
  }
};

class obj_ui_storyOutro : public Object<obj_ui_storyOutro, StoryScreen> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_storyOutro", .sprite = spr_ui_storyOut_01};

  obj_ui_storyOutro() : Object(outroPages) {}

  void create() override {
    // Needed to start the typing alarm and the first page's hold.
    Parent::create();
    global.pauseGameState = true;
  }

 private:
  void finish() override {
    instance_destroy();
    instance_create<obj_ui_FinalStats>(0, 0);
  }
};

const ObjectTypes<obj_ui_storyIntro, obj_ui_storyOutro> types;

}  // namespace
}  // namespace ixla
