/*
 * Feels for ground and walls when an entity is created and as each step begins, then moves it as
 * the step ends, so a velocity set in between counts in that same step.
 */
#include "world/entity.hpp"

#include "world/movement.hpp"

namespace ixla {
namespace {

struct obj_par_player : Object<obj_par_player, obj_par_Entity> {
  static constexpr ObjectInfo info{.name = "obj_par_player", .sprite = spr_dev_par_entity};
};

const ObjectTypes<obj_par_Entity, obj_par_ShootableEnt, obj_par_Enemy, obj_par_player> types;

}  // namespace

void obj_par_Entity::feelContacts() {
  onGround = scr_OnGround(*this);
  // Looking one pixel aside finds a block that the entity stands against without overlapping it.
  cLeft = place_meeting<obj_sol_Block>(x - 1, y);
  cRight = place_meeting<obj_sol_Block>(x + 1, y);
}

void obj_par_Entity::endStep() {
  scr_EntityStep(*this);
  if (is_outside_room()) instance_destroy();
}

}  // namespace ixla
