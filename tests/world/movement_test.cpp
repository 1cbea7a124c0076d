#include "world/movement.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Moving : public ArenaTest {};

/// The solid stood on is remembered only while it is really there: landed on and not left, and not gone.
TEST_F(Moving, TheSolidStoodOnIsKeptUntilItIsLeftOrGone) {
  play("clear");
  auto& floor = static_cast<obj_par_Solid&>(spawn("obj_sol_Block", 192, 400));
  auto& ceiling = static_cast<obj_par_Solid&>(spawn("obj_sol_Block", 592, 352));
  auto& body = static_cast<obj_par_Entity&>(spawn("obj_par_Entity", 200, 384));  // 32 x 32, resting on the floor

  struct Case {
    const char* what;
    double x;
    double y;
    double vy;
    bool standingOnFloor;  ///< What `platformTarget` names before the step.
    bool checkCloses;      ///< What a single check of the way tells.
    double yAfter;
    double vyAfter;
    bool onFloorAfter;
  };
  const Case cases[]{
      {"resting on what it landed on", 200, 384, 0, true, true, 384, 0, true},
      {"resting on what it has not landed on yet", 200, 384, 0, false, false, 384, 0, false},
      {"pulled down onto the floor", 200, 384, 0.25, false, true, 384, 0, true},
      {"landing", 200, 380, 5.5, false, false, 384, 0, true},
      {"overlapping a solid already", 200, 390, 0, false, true, 390, 0, true},
      {"rising into a ceiling right above", 600, 384, -3, true, true, 384, 0, true},
      {"rising freely", 200, 300, -3, true, false, 297, -3, false},
  };
  for (const Case& c : cases) {
    const auto put = [&] {
      body.x = c.x;
      body.y = c.y;
      body.vx = 0;
      body.vy = c.vy;
      body.platformTarget = c.standingOnFloor ? &floor : nullptr;
    };
    put();
    EXPECT_EQ(scr_PlatformCheck(body), c.checkCloses) << c.what;
    put();
    scr_EntityStep(body);
    EXPECT_EQ(body.y, c.yAfter) << c.what;
    EXPECT_EQ(body.vy, c.vyAfter) << c.what;
    EXPECT_EQ(body.platformTarget.get() == &floor, c.onFloorAfter) << c.what;
  }

  // A solid that goes is let go at the next check, and holds nothing up.
  body.x = 200;
  body.y = 384;
  body.platformTarget = &floor;
  floor.instance_destroy();
  ceiling.instance_destroy();
  body.vy = 0.5;
  scr_EntityStep(body);
  EXPECT_FALSE(body.platformTarget);
  EXPECT_EQ(body.vy, 0.5);
}

}  // namespace
}  // namespace ixla
