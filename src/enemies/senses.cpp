/*
 * Measures where the player is and what lies along a line, for enemies and traps. The player's
 * position comes from `global`, while the two line classes probe the room's instances and store
 * their result, so `seesPlayer` must run before `direction` and `drawDebug`, and `measureOnce`
 * before the rest of its class.
 */
#include "enemies/senses.hpp"

#include "core/animation.hpp"
#include "core/global.hpp"
#include "core/maths.hpp"
#include "player/ixla.hpp"
#include "weapons/range_finder.hpp"

namespace ixla {
namespace {

constexpr double range = 1024;

void drawDebugLine(const Instance& self, double direction, double length) {
  if (global.debugOverlay) drawStretched(self, spr_fx_bullettrail, direction, length, 1, self.image_alpha);
}

}  // namespace

double distanceToPlayer(const Instance& self) { return point_distance(self.x, self.y, global.pX, global.pY - 8); }

bool isPlayerLevelWith(const Instance& self, double above, double below) {
  return global.pY > self.y - above && global.pY < self.y + below;
}

bool SightLine::seesPlayer(const Instance& self) {
  targetDir = point_direction(self.x, self.y, global.pX, global.pY);
  const auto toPlayer = scr_rangeFinder<obj_ixla>(self, targetDir, range, false);
  if (!toPlayer) return false;
  const auto toWall = scr_rangeFinder<obj_par_Solid>(self, targetDir, range, true);
  if (!toWall) return false;
  // With the player 200 pixels off and a wall at 150, `dist` becomes 150 and the answer is false;
  // the early returns leave `dist` as it was.
  dist = std::min(*toPlayer, *toWall);
  return is_below(*toPlayer, *toWall);
}

void SightLine::drawDebug(const Instance& self) const { drawDebugLine(self, targetDir, dist); }

void MeasuredLine::measureOnce(const Instance& self) {
  if (collisionSet) return;
  // With `pixelBehind` a miss stores -1, which puts `end` one pixel behind the trap instead of
  // 1024 ahead.
  collisionDist = scr_rangeFinder<obj_par_Solid>(self, self.image_angle, range, false)
                      .value_or(unmet == Unmet::wholeReach ? range : -1);
  collisionSet = true;
}

Point MeasuredLine::end(const Instance& self) const {
  return pointAlong({self.x, self.y}, collisionDist, self.image_angle);
}

obj_ixla* MeasuredLine::crossingPlayer(const Instance& self) const {
  const Point far = end(self);
  return self.collision_line<obj_ixla>(self.x, self.y, far.x, far.y, false);
}

void MeasuredLine::drawDebug(const Instance& self) const { drawDebugLine(self, self.image_angle, collisionDist); }

}  // namespace ixla
