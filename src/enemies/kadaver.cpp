/*
 * Runs a walker whose step deals with the slap first, then falling and climbing, and only then
 * reacts and walks. A reaction or the end of the hit animation starts a rage, which fills
 * walkSteps and sets alarm 3; walkOrRest() spends the steps, and the alarm decides whether the
 * rage goes on. The sprites that draw() picks are part of the logic: their frames time the blow
 * and the climb, and animationEnd() ends both.
 */
#include "core/animation.hpp"
#include "core/global.hpp"
#include "core/timer.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "enemies/voice.hpp"
#include "enemies/walker.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// A walking corpse. It shambles about until the player comes near or hurts it; then it charges, climbs low ledges and
/// kills with a slap.
class obj_enemy_kadaver : public Object<obj_enemy_kadaver, Walker> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_kadaver", .sprite = spr_enemy_kadaver_idle, .mask = spr_enemy_kadaver_idle, .depth = 41};

  obj_enemy_kadaver() : Object(Legs{.followSlopes = true}) {}

  void create() override {
    Parent::create();
    bloodType = ORGA_R_M;
    myHP = 8;
    vxMax = random_range(1.8, 3.2);
    vxMaxW = random_range(0.8, 1.2);
    faceAtRandom();
    react_timer.period = random_range(0.9, 2.1);
  }

  /// A rage lasts for as long as the player is close at each of these checks.
  void alarm3() override {
    // Calming leaves walkSteps alone, so the rest of the charge is walked at wandering speed. A
    // level player at 150 is beyond calmRange but within rageRange, so the next reaction starts a
    // new rage.
    if (is_above(playerDistance(), calmRange)) {
      state = IDLE;
      charged = false;
    } else {
      awaitCalm();
    }
  }

  void step() override {
    slap();
    react_timer.count();
    if (!onGround) fall(vyMax, gravNorm);
    // A slap suspends climbing, reacting and walking. The timer has already counted, so a reaction
    // that comes due meanwhile waits until the slap is over.
    if (attacking) return brake(groundFric);
    climb();
    if (react_timer.restartIfDue()) react();
    // Walking or resting would overwrite CLIM, which has to last until the stepUp animation ends.
    if (onGround && state != CLIM) walkOrRest();
  }

  void draw() override {
    if (gotHit) {
      showAnimation(*this, spr_enemy_kadaver_hit, 0.2);
    } else if (!attacking) {
      chooseAnimation();
    }
    drawFacing(*this, facing);
  }

  void animationEnd() override {
    if (sprite_index == spr_enemy_kadaver_hit) {
      gotHit = false;
      rage();
    }
    if (sprite_index == spr_enemy_kadaver_stepUp) {
      hasjumped = false;
      state = MOVE;
    }
    attacking = false;
  }

  void onDestroy() override { burstOpen({x, y - 12}, Flash::medium, Blood::red, 20); }

 private:
  enum State { IDLE = 10, MOVE, CLIM = 13 };

  static constexpr double groundAccel = 0.5;
  static constexpr double groundFric = 0.25;
  static constexpr double vyMax = 6;
  static constexpr double gravNorm = 1;
  static constexpr double jumpHeight = 6;
  static constexpr double rageRange = 256;
  static constexpr double calmRange = 100;
  static constexpr double swingReach = 12;
  static constexpr double blowReach = 6;
  static constexpr double ledgeReach = 4;
  static constexpr int wanderSteps = 100;
  static constexpr int chargeSteps = 300;

  double playerDistance() const { return point_distance(x, y, global.pX, global.pY); }

  /// It swings at a player who is still beyond the blow's reach.
  void slap() {
    if (attacking) {
      // At a quarter of a frame per step the blow can land in four steps, at 5.25, 5.5, 5.75 and
      // 6.
      if (image_index > 5 && image_index <= 6) killPlayerAt(*this, x + blowReach * facing, y);
    } else if (place_meeting<obj_ixla>(x + swingReach * facing, y)) {
      attacking = true;
      startAnimation(*this, spr_enemy_kadaver_slap, 0.25);
    }
  }

  /// The animation times the climb: a hop on its second frame, and a push forwards from its third.
  void climb() {
    if (state != CLIM) {
      if (!facesLedge(ledgeReach)) return;
      state = CLIM;
      image_index = 0;
    }
    // Quarter frames add up to exactly 1, and hasjumped limits each climb to one hop.
    if (image_index == 1 && !hasjumped) {
      vy = -jumpHeight;
      hasjumped = true;
    }
    if (image_index >= 2) accelerate(vxMax, groundAccel);
  }

  void react() {
    if (isPlayerLevelWith(*this, 32, 24) && is_below(playerDistance(), rageRange)) rage();
    // A rage begun just above has filled walkSteps, so it is not cut down to a wander here.
    // Otherwise an idle one sets off in about one reaction out of ten.
    if (state == IDLE && walkSteps == 0 && random(10) > 9) {
      voice.mutter(*this);
      walkSteps = wanderSteps;
    }
  }

  void rage() {
    charged = true;
    voice.roar(*this, choose({snd_enemy_kadaver_rage, snd_enemy_kadaver_rage1, snd_enemy_kadaver_rage2}));
    walkSteps = chargeSteps;
    awaitCalm();
  }

  // The period is in seconds and the alarm in steps, so a period of 1.5 puts the check 3 seconds
  // ahead.
  void awaitCalm() { alarm[3] = react_timer.period * 2 * room_speed(); }

  void walkOrRest() {
    if (walkSteps > 0) {
      state = MOVE;
      if (charged) face(global.pX);
      steerHeavily(charged ? vxMax : vxMaxW, groundAccel);
      --walkSteps;
    } else {
      state = IDLE;
      charged = false;
      brake(groundFric);
    }
  }

  bool meetWall() override {
    // Rebounding now would turn it away from the ledge it is climbing.
    if (state == CLIM) return false;
    rebound();
    return true;
  }

  void chooseAnimation() {
    if (state == CLIM) {
      showAnimation(*this, spr_enemy_kadaver_stepUp, 0.25);
    } else if (isStanding()) {
      showAnimation(*this, spr_enemy_kadaver_idle2, 0.05);
    } else {
      showAnimation(*this, spr_enemy_kadaver_move, 0.33);
    }
  }

  State state = IDLE;
  double vxMax = 0;
  double vxMaxW = 0;  ///< While it wanders.
  int walkSteps = 0;
  bool charged = false;
  bool attacking = false;
  bool hasjumped = false;
  Timer react_timer;
  Voice voice{256, 600};
};

const ObjectTypes<obj_enemy_kadaver> types;

}  // namespace
}  // namespace ixla
