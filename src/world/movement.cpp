/*
 * Moves instances against obj_par_Solid by testing the next pixel before taking it, so that they
 * stop touching a solid and not inside it. The step functions differ in how they combine the
 * vertical and the horizontal move, but in each the vertical one comes first. Mover holds
 * references, so changes to the speeds and to platformTarget reach the instance itself.
 */
#include "world/movement.hpp"

namespace ixla {
namespace {

bool restsOn(const Instance& self, const Instance& platform) {
  return self.place_meeting(self.x, self.y + 1, platform) && !self.place_meeting(self.x, self.y, platform);
}

}  // namespace

bool scr_PlatformCheck(Mover mover) {
  auto& [self, vx, vy, platformTarget] = mover;
  const bool rising = is_below(vy, 0);
  if (auto* solid = self.instance_place<obj_par_Solid>(self.x, self.y + sign(vy))) {
    if (rising) {
      vy = 0;
    } else {
      platformTarget = solid;
    }
    return true;
  }
  // At a vy of 0 the test above looks only at the instance's own place and misses a floor one
  // pixel down. The remembered platform fills that gap.
  if (!rising && platformTarget && restsOn(self, *platformTarget)) {
    vy = 0;
    return true;
  }
  platformTarget = {};
  return false;
}

bool moveVertically(Mover mover) {
  const int pixels = whole_steps(mover.vy);
  // The loop makes no turn here, yet platformTarget must still be cleared once the instance has
  // left its platform.
  if (pixels == 0) scr_PlatformCheck(mover);
  for (int i = 0; i < pixels; ++i) {
    if (scr_PlatformCheck(mover)) return true;
    mover.self.y += sign(mover.vy);
  }
  return false;
}

bool moveVerticallyAndLand(Mover mover) {
  const bool stopped = moveVertically(mover);
  if (mover.platformTarget) mover.vy = 0;
  return stopped;
}

void followSlope(Instance& self, int direction) {
  // After this step up, the row that was blocked lies one pixel below, so the next line cannot
  // undo it.
  if (solidAt(self, direction, 0) && !solidAt(self, direction, -1)) self.y -= 1;
  if (!solidAt(self, direction, 1) && solidAt(self, direction, 2)) self.y += 1;
}

bool moveHorizontally(Mover mover, void (*beforePixel)(Mover), double stride) {
  bool stopped = false;
  for (int pixels = whole_steps(mover.vx); pixels > 0; --pixels) {
    followSlope(mover.self, sign(mover.vx));
    if (beforePixel) beforePixel(mover);
    if (solidAt(mover.self, sign(mover.vx), 0)) {
      // The remaining turns still run, but with a sign of 0 they no longer move x.
      mover.vx = 0;
      stopped = true;
    }
    mover.self.x += sign(mover.vx) * stride;
  }
  return stopped;
}

void scr_EntityStep(Mover mover) {
  moveVerticallyAndLand(mover);
  moveHorizontally(mover);
}

void scr_EnemyStep(Mover mover) {
  moveVerticallyAndLand(mover);
  // At a vx of 4 this makes four turns of a quarter pixel, one pixel in all, while walls are still
  // looked for a whole pixel ahead.
  moveHorizontally(mover, nullptr, 0.25);
}

void scr_colParticleStep(Mover mover, bool& hitWall) {
  // The flag is set here but never cleared, which is up to the caller.
  if (moveVerticallyAndLand(mover)) hitWall = true;
  if (moveHorizontally(mover)) hitWall = true;
}

void scr_BulletStep(Mover mover) {
  Instance& self = mover.self;
  for (int pixels = whole_steps(mover.vy); pixels > 0; --pixels) {
    const int direction = sign(mover.vy);
    if (solidAt(self, 0, direction) && !solidAt(self, -1, direction)) self.x -= 1;
    if (solidAt(self, 2, direction) && !solidAt(self, 1, direction)) self.x += 1;
    // Tested after the sidesteps, so a bullet that has slipped past the corner keeps its speed.
    if (solidAt(self, 0, direction)) mover.vy = 0;
    self.y += sign(mover.vy);
  }
  moveHorizontally(mover);
}

}  // namespace ixla
