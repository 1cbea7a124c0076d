/*
 * Flies the jet from the controls and carries it through its two endings, a win and a burning
 * death. Each unlocked step turns the controls into velocities and into a throttle and a vertical
 * motion, which draw later uses to pick the sprite. Alarms do the rest: 0 repeats the blasts, 1
 * leaves for the next room, 3 ends a lost run and 4 makes the view waver. A hit starts alarms 0
 * and 3, and win starts alarm 1.
 */
#include "player/jet.hpp"

#include "core/camera.hpp"
#include "core/global.hpp"
#include "core/global_input.hpp"
#include "core/maths.hpp"
#include "effects/explosions.hpp"
#include "effects/puffs.hpp"
#include "interface/run_flow.hpp"
#include "player/controls.hpp"
#include "player/death.hpp"
#include "player/runner.hpp"
#include "weapons/jet_shot.hpp"

namespace ixla {
namespace {

constexpr double airAccel = 0.5;
constexpr double airFric = 0.25;
constexpr double vxMaxA = 2.75;  // to the right
constexpr double vxMaxB = 2.95;  // to the left
constexpr double vyMax = 3;
constexpr double reload_time = 0;

// How far it keeps from the edges of the screen.
constexpr int margin = 16;
constexpr int bottomMargin = 32;

/// Against the present motion, braking and thrust work together.
void thrust(double& velocity, double target) {
  // With a target of -2.95 and a velocity of 2, braking gives 1.75 and thrust then gives 1.25, so
  // a reversal changes the speed by 0.75 a step instead of 0.5.
  if (is_below(velocity * sign(target), 0)) velocity = scr_Approach(velocity, 0, airFric);
  velocity = scr_Approach(velocity, target, airAccel);
}

const ObjectTypes<obj_ixla_jet> types;

}  // namespace

void obj_ixla_jet::create() {
  Parent::create();
  enterPlay(*this);
  global.shake = 0;
  sharpenGamepad();
  audio_emitter_falloff(s_emit, 256, 600, 2);
  audio_emitter_position(s_emit, x, y);
  image_speed = 0.5;
  alarm[4] = room_speed() * random_range(2, 3);
}

void obj_ixla_jet::step() {
  if (holdWhileLocked(*this)) return;
  publishPosition(*this);
  listenFromViewCentre();
  audio_emitter_position(s_emit, x, y);
  // This stands after the lock check, so the reload does not advance while the player is held.
  reload_timer += delta_seconds();

  const Controls controls = readControlsDeadOrAlive();
  flySideways(controls);
  puffExhaust();
  flyUpOrDown(controls);
  // The key fires for as long as it is held, while the gamepad button needs a new press for each
  // call.
  const bool kFireWpn = keyboard_check(globalInput().k_jump) || gamepad_button_check_pressed(gp_face1);
  if (kFireWpn) fire();
}

void obj_ixla_jet::flySideways(const Controls& controls) {
  const Box box = bbox();
  const double rightLimit = view_wview - margin;
  if (controls.moveLeft && box.left > margin) {
    throttle = braking;
    thrust(vx, -vxMaxB);
  } else if (controls.moveRight && box.right < rightLimit) {
    throttle = thrusting;
    // Past a margin, a push back towards the middle still takes one of the branches above. Without
    // such a push the jet stops dead.
    thrust(vx, vxMaxA);
  } else if (box.right > rightLimit || box.left < margin) {
    throttle = cruising;
    vx = 0;
  }
  if (controls.horizontal() == 0) {
    throttle = cruising;
    vx = scr_Approach(vx, 0, airFric);
  }
}

void obj_ixla_jet::flyUpOrDown(const Controls& controls) {
  const Box box = bbox();
  const double topLimit = view_yview + margin;
  const double bottomLimit = view_hview - bottomMargin;
  if (controls.moveUp && box.top > topLimit) {
    vertMotion = climbing;
    thrust(vy, -vyMax);
  } else if (controls.moveDown && box.bottom < bottomLimit) {
    vertMotion = diving;
    thrust(vy, vyMax);
  } else if (box.bottom > bottomLimit || box.top < topLimit) {
    vertMotion = level;
    vy = 0;
  }
  if (!controls.moveUp && !controls.moveDown) {
    vertMotion = level;
    vy = scr_Approach(vy, 0, airFric);
  }
}

void obj_ixla_jet::puffExhaust() const {
  // About 35 steps in 100 leave a puff, and none does while the jet moves left. The test sees the
  // vx that flySideways has just set.
  if (random(100) > 65 && at_least(vx, 0)) instance_create<obj_fx_jetBurst>(x - 24, y + irandom_range(-4, 4));
}

void obj_ixla_jet::fire() {
  // The timer starts at -0.2 and must climb to 0, which delays the first shot as well.
  if (at_least(reload_timer, reload_time)) scr_player_fireJetWeapon(*this);
}

void obj_ixla_jet::explode() const { instance_create<obj_fx_xplosionBig>(x, y); }

// Sets itself again, so the blasts go on every half second until alarm 3 destroys the jet.
void obj_ixla_jet::alarm0() {
  explode();
  alarm[0] = room_speed() * 0.5;
}

void obj_ixla_jet::alarm1() {
  suspendPlay();
  room_goto(out00_story);
}

void obj_ixla_jet::alarm3() {
  instance_destroy();
  offerRoomRestart();
}

/// Far-off blasts make the picture waver now and then.
void obj_ixla_jet::alarm4() {
  alarm[4] = room_speed() * random_range(2, 6);
  distortView();
}

/// The sprite is also the box that the limits and the mines meet.
void obj_ixla_jet::draw() {
  // Rows follow the order of Throttle and columns that of VertMotion, so the enums and this table
  // must change together. Thrusting while climbing reads sprites[2][2], spr_ixla_jet_2_up.
  static constexpr Sprite sprites[3][3]{{spr_ixla_jet_0_0, spr_ixla_jet_0_down, spr_ixla_jet_0_up},
                                        {spr_ixla_jet_1_0, spr_ixla_jet_1_down, spr_ixla_jet_1_up},
                                        {spr_ixla_jet_2_0, spr_ixla_jet_2_down, spr_ixla_jet_2_up}};
  sprite_index = sprites[throttle][vertMotion];
  draw_self();
}

void scr_playerJet_hitHazard(obj_ixla_jet& jet) {
  if (global.playerRespawning) return;
  jet.explode();
  // Only the first hit starts this countdown. Starting it again on later hits would keep putting
  // off the end.
  if (!jet.xploded) jet.alarm[3] = room_speed();
  jet.xploded = true;
  jet.alarm[0] = room_speed() * 0.2;
  recordDeath();
}

}  // namespace ixla
