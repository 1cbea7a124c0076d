/*
 * Drops the block: ground contact is read at the start of a step, gravity is added while it is
 * airborne, and scr_EntityStep() runs last with the resulting speed.
 */
#include "level/push_block.hpp"

#include "core/maths.hpp"
#include "effects/puffs.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

constexpr double gravNorm = 0.5;
constexpr double vyMax = 15;
constexpr double blockSize = 32;
constexpr int dustPuffs = 8;

const ObjectTypes<obj_sol_PushBlock> types;

}  // namespace

void obj_sol_PushBlock::create() { onGround = scr_OnGround(*this); }

void obj_sol_PushBlock::beginStep() {
  const bool wasOnGround = onGround;
  onGround = scr_OnGround(*this);
  // Dust needs the change from air to ground. create() seeds onGround, so a block placed on the
  // floor raises none.
  if (onGround && !wasOnGround) raiseDust();
}

void obj_sol_PushBlock::step() {
  if (!onGround) vy = scr_Approach(vy, vyMax, gravNorm);
}

void obj_sol_PushBlock::endStep() {
  scr_EntityStep(*this);
  if (is_outside_room()) instance_destroy();
}

void obj_sol_PushBlock::raiseDust() const {
  for (int puff = 0; puff < dustPuffs; ++puff) {
    const Point at{x + random_range(0, blockSize), y + blockSize + random_range(-2, 2)};
    instance_create<obj_fx_Dust>(at.x, at.y);
  }
}

}  // namespace ixla
