#include "support/game_test.hpp"

namespace ixla {
namespace {

using Movement = GameTest;

TEST_F(Movement, RunsInWholePixelsAndDropsTheFractions) {
  arena();
  play("press D");
  for (const int expected : {400, 400, 400, 401, 402, 403, 404, 406, 408, 410, 412, 415, 418, 421, 424}) {
    step();
    EXPECT_EQ(player().x, expected);
  }
  play("release D; step 10");
  EXPECT_EQ(play("print obj_ixla"), "obj_ixla 429 394 spr_ixla_R_idle\n");
}

}  // namespace
}  // namespace ixla
