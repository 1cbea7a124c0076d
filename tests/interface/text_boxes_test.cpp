#include "interface/info_ball_box.hpp"
#include "interface/talk_box.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class TextBoxes : public ArenaTest {
 protected:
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
  EXPECT_EQ(pressesToFreePlayer(), 3);
  play("expect obj_ui_ingameTalk 0");
}

TEST_F(TextBoxes, ACaptionIgnoresThePlayerAndGoesByItself) {
  auto& box = instance_create<obj_ui_ingameTalk>(0, 0);
  box.select(obj_ui_ingameTalk::Topic::sewerOpened);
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
  step(length - 1);
  play("expect obj_ui_ingameTxT 1; step 1; expect obj_ui_ingameTxT 0");
}

}  // namespace
}  // namespace ixla
