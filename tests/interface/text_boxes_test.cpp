/*
 * Checks how long text boxes stay, when they hold the player, and how large their frame is drawn.
 * The conversation and tip tests press Space page by page, while the caption tests count steps
 * until the box goes by itself. The frame is measured from outside, by comparing pictures of an
 * empty room with and without a message.
 */
#include "interface/framed_box.hpp"
#include "interface/info_ball_box.hpp"
#include "interface/talk_box.hpp"
#include "platform/graphics/image.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

/// Shows a framed message in every frame while `shown` is set.
struct Notice : Object<Notice> {
  static constexpr ObjectInfo info{.name = "Notice"};

  void draw() override { scr_ui_textbox("HEADING", text, shown, c_black, c_white, 1, finish); }

  bool shown = false;
  std::string text;
  std::string finish;
};

// Registers Notice, so that the frame test can spawn it by name.
const ObjectTypes<Notice> types;

class TextBoxes : public ArenaTest {
 protected:
  // Gives 0 if the player is already free. The limit of 10 ends the loop for a box that never lets
  // go, and lies above the longest page count expected, which is 4.
  int pressesToFreePlayer() {
    int presses = 0;
    for (; global.playerLocked && presses < 10; ++presses) play("tap Space");
    return presses;
  }
};

TEST_F(TextBoxes, AConversationHoldsThePlayerForItsFourPages) {
  const Typewriter& typewriter = instance_create<obj_ui_ingameTalk>(0, 0).typewriter;
  step();
  EXPECT_FALSE(global.playerLocked);
  step(13);
  EXPECT_EQ(typewriter.typed(), "#I have");
  play("tap Space; step 4");
  EXPECT_EQ(typewriter.typed(), "Are");
  // One press has already turned the first of the four pages.
  EXPECT_EQ(pressesToFreePlayer(), 3);
  play("expect obj_ui_ingameTalk 0");
}

TEST_F(TextBoxes, ACaptionIgnoresThePlayerAndGoesByItself) {
  auto& box = instance_create<obj_ui_ingameTalk>(0, 0);
  box.select(obj_ui_ingameTalk::Topic::sewerOpened);
  // Without the pause the box must ignore Space and leave the player unlocked.
  box.pauseGame = false;
  play("tap Space");
  ASSERT_GT(stepsUntil([&] { return box.typewriter.typed().ends_with("OPENED!"); }), 0);
  EXPECT_FALSE(global.playerLocked);
  EXPECT_EQ(stepsUntil([] { return !instance_exists<obj_ui_ingameTalk>(); }), 242);
}

TEST_F(TextBoxes, EachTipTakesAPressForEveryPage) {
  constexpr int pages[totalInfoBalls] = {3, 3, 4, 2, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  for (int ball = 0; ball < totalInfoBalls; ++ball) {
    instance_create<obj_ui_ingameInfoBallTxt>(0, 0).select(ball);
    EXPECT_EQ(pressesToFreePlayer(), pages[ball]) << ball;
  }
}

TEST_F(TextBoxes, TheCaptionSeriesEndsAfterItsSeventh) {
  // 141 letters at 9 steps each and a tick to notice each end, six rests of 594 steps on that beat, and the last hold.
  constexpr int length = (141 + 7) * 9 + 6 * 594 + 120;
  play("spawn obj_ui_ingameTxT 0 0");
  // The length comes to 1332 + 3564 + 120 = 5016 steps, so the box must still be there after 5015.
  step(length - 1);
  play("expect obj_ui_ingameTxT 1; step 1; expect obj_ui_ingameTxT 0");
}

using FramedBox = GameTest;

TEST_F(FramedBox, FitsTheWiderOfBodyAndClosingLine) {
  // An empty black room that shows the whole 480 x 270 of it.
  play("room out00_story; clear; step 30");
  auto& notice = static_cast<Notice&>(spawn("Notice", 0, 0));
  // Returns the bounds of the pixels that differ once the message is set. The step before the
  // first picture clears away the previous message, which would otherwise count as a change.
  const auto changed = [&](std::string text, std::string finish, bool shown) {
    step();
    const engine::Image before = session().photograph();
    notice.text = std::move(text);
    notice.finish = std::move(finish);
    notice.shown = shown;
    step();
    const engine::Image after = session().photograph();
    // Starts inside out, so the first differing pixel sets all four sides. If nothing differs,
    // right stays at -1, which the hidden message is checked by.
    Box changes{after.width, after.height, -1, -1};
    for (int y = 0; y < after.height; ++y) {
      for (int x = 0; x < after.width; ++x) {
        if (after.at(x, y).green == before.at(x, y).green) continue;
        changes = {std::min(changes.left, x), std::min(changes.top, y), std::max(changes.right, x),
                   std::max(changes.bottom, y)};
      }
    }
    notice.shown = false;
    return changes;
  };
  const struct {
    std::string text;
    std::string finish;
    std::string widest;
  } cases[]{{"A BODY WIDER THAN ITS END", "OK", "A BODY WIDER THAN ITS END"}, {"SHORT", "PRESS A KEY", "PRESS A KEY"}};
  for (const auto& [text, finish, widest] : cases) {
    SCOPED_TRACE(text);
    const Box box = changed(text, finish, true);
    // string_width measures in the current font, so the message font has to be set first.
    draw_set_font(fn_message_main);
    // The window shows the room at twice its size.
    EXPECT_NEAR(box.right - box.left + 1, 2 * (string_width(widest) + 41), 2);
    // The box must be centred in the 960 x 540 window, whichever text sets its width.
    EXPECT_NEAR((box.left + box.right) / 2.0, 480, 2);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 270, 2);
  }
  EXPECT_LT(changed("HIDDEN", "", false).right, 0);
}

}  // namespace
}  // namespace ixla
