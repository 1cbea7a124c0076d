#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/global.hpp"
#include "enemies/mech_shots.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "enemies/walker.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

struct obj_enemy_mMech_broke : Object<obj_enemy_mMech_broke> {
  static constexpr ObjectInfo info{.name = "obj_enemy_mMech_broke", .sprite = spr_enemy_mMech_broke, .depth = 59};

  void create() override { image_speed = 0; }
};

/// Stands its ground, turns to the player and fires. Only its shots do harm; its slap is a gesture.
class EnemyMech : public Walker {
 public:
  void create() override {
    Walker::create();
    bloodType = MECH_M;
    myHP = 32;
    facing = sign(image_xscale);
    react_timer.period = random_range(0.4, 0.5);
  }

  void step() override {
    react_timer.count();
    prox_timer.count();
    wav_timer.count();
    if (noticesPlayer() && react_timer.restartIfDue()) react();
  }

  void draw() override {
    if (state == IDLE) showAnimation(*this, spr_enemy_mMech_idle, 0.05);
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

  void animationEnd() override {
    if (state == TURN) turnRound();
    state = IDLE;
  }

  void onDestroy() override {
    instance_create<obj_enemy_mMech_broke>(x, y);
    blowApart({x, y});
  }

 protected:
  EnemyMech() : Walker(Legs{.followSlopes = true}) {}

  virtual bool noticesPlayer() = 0;

 private:
  enum State { IDLE = 10, SHOOTPROX = 12, SHOOTWAV, MELEE, TURN };

  /// A player less than this far above or below gets the wave, any other the mine.
  static constexpr double waveBand = 48;
  // Seconds that each shot needs to recharge.
  static constexpr double wav_time = 1;
  static constexpr double prox_time = 2;

  /// A turn cuts a shot short, and a slap cuts anything short.
  void react() {
    if (state != TURN && sign(global.pX - x) == -facing) begin(TURN, spr_enemy_mMech_turn, 0.2);
    if (state != MELEE && place_meeting<obj_ixla>(x, y)) begin(MELEE, spr_enemy_mMech_slap, 0.1);
    if (state == IDLE) fire();
  }

  void fire() {
    if (isPlayerLevelWith(*this, waveBand, waveBand)) {
      if (!wav_timer.restartIfDue()) return;
      begin(SHOOTWAV, spr_enemy_mMech_shootF, 0.1);
      instance_create<obj_enemy_mMech_Wav>(x, y).launch(facing);
    } else if (prox_timer.restartIfDue()) {
      begin(SHOOTPROX, spr_enemy_mMech_shootUp, 0.2);
      instance_create<obj_enemy_mMech_Prox>(x, y).fireDir = facing;
    }
  }

  void begin(State action, Sprite sprite, double framesPerStep) {
    state = action;
    startAnimation(*this, sprite, framesPerStep);
  }

  State state = IDLE;
  Timer react_timer;
  Timer wav_timer{wav_time};
  Timer prox_timer{prox_time};
};

/// Needs a clear line to the player on foot.
class obj_enemy_mMech : public Object<obj_enemy_mMech, EnemyMech> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_mMech", .sprite = spr_enemy_mMech_idle, .mask = spr_enemy_mMech_idle, .depth = 45};

  void draw() override {
    Parent::draw();
    sight.drawDebug(*this);
  }

 private:
  bool noticesPlayer() override { return sight.seesPlayer(*this); }

  SightLine sight;
};

/// Always knows where the player is. It looks like the medium mech, but has a wide, low box above its origin.
class obj_enemy_lMech : public Object<obj_enemy_lMech, EnemyMech> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_lMech", .sprite = spr_enemy_largeMech_idle, .mask = spr_enemy_largeMech_idle, .depth = 45};

 private:
  bool noticesPlayer() override { return true; }
};

const ObjectTypes<obj_enemy_mMech_broke, obj_enemy_mMech, obj_enemy_lMech> types;

}  // namespace
}  // namespace ixla
