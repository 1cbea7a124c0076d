/*
 * Runs the body of the opening room, which steers the view itself instead of being followed.
 * Creation locks the player, makes it transparent and turns following off; each step slides the
 * view, and once the lock is gone the body fades in, moves and jumps. Leaving the room turns
 * following on again.
 */
#include "player/intro_runner.hpp"

#include "core/camera.hpp"
#include "core/debug.hpp"
#include "core/global_display.hpp"
#include "core/maths.hpp"
#include "player/controls.hpp"

namespace ixla {
namespace {

/// Half the runner's top speed, so that it can run out of the middle of the picture.
constexpr double viewSpeed = 1;
constexpr double fadeRate = 0.01;

constexpr Poses poses{.idle = {spr_ixla_n_L_idle, spr_ixla_n_R_idle},
                      .run = {spr_ixla_n_L_run, spr_ixla_n_R_run},
                      .jup = {spr_ixla_n_L_jup, spr_ixla_n_R_jup},
                      .jair = {spr_ixla_n_L_jair, spr_ixla_n_R_jair},
                      .jfall = {spr_ixla_n_L_jfall, spr_ixla_n_R_jfall}};

const ObjectTypes<obj_ixla_noise> types;

}  // namespace

void obj_ixla_noise::create() {
  Parent::create();
  globalDisplay().viewFollow = false;
  centreViewOn(*this);
  setPlayerLock(true);
  image_alpha = 0;
}

// viewFollow belongs to the shared display, so it would outlast this object if it were not set
// back.
void obj_ixla_noise::roomEnd() { globalDisplay().viewFollow = true; }

void obj_ixla_noise::step() {
  // Comes before the lock check, so the view keeps sliding while the body is held.
  slideViewTowards(*this, viewSpeed);
  regainShape();
  if (holdWhileLocked(*this)) return;
  appear();
  publishPosition(*this);
  audio_listener_position(x, y);

  const Controls controls = readHeldControls();
  applyGravity(gait.gravNorm);
  steer(controls.horizontal());
  jumpOffFloor(controls);
}

void obj_ixla_noise::appear() {
  if (!fadeIn) return;
  // Tested before alpha is raised, so the flag drops one step after full opacity: about 100 steps
  // of 0.01, then one more.
  fadeIn = is_below(image_alpha, 1);
  image_alpha = scr_Approach(image_alpha, 1, fadeRate);
}

void obj_ixla_noise::draw() {
  strikePose(poses, facing);
  drawBody(sprite_index, image_index);
  drawDebugBox(bbox());
}

}  // namespace ixla
