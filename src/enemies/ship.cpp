#include "core/debug.hpp"
#include "core/global.hpp"
#include "core/maths.hpp"
#include "core/timer.hpp"
#include "effects/carried_glow.hpp"
#include "effects/explosions.hpp"
#include "effects/puffs.hpp"
#include "effects/screen_fades.hpp"
#include "enemies/mine_glow.hpp"
#include "enemies/senses.hpp"
#include "player/jet.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// Flies left across the view, and turns on the jet in jerks while that is near.
class obj_enemy_hoverMine_s : public Object<obj_enemy_hoverMine_s, Unmoved<obj_par_Enemy>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_hoverMine_s", .sprite = spr_jl_enemy_hoverMine, .depth = 45};

  void create() override {
    glow.light<obj_enemy_hoverMineGlow>(*this);
    active = true;
    splashMove = true;
    react_timer.period = random_range(0, 0.4);
    motion_set(left, vxMax);
  }

  void step() override {
    if (react_timer.tick()) aim();
    if (bbox().right + viewMargin < view_xview) instance_destroy();
    if (auto* jet = instance_place<obj_ixla_jet>(x, y)) {
      scr_playerJet_hitHazard(*jet);
      myHP = 0;
      instance_destroy();
    }
  }

  void draw() override {
    glow.moveTo(*this);
    draw_self();
    drawDebugBox(bbox());
  }

  /// One that has only left the view goes quietly.
  void onDestroy() override {
    if (myHP < 1) explodeAt({x, y});
    glow.putOut();
  }

 private:
  static constexpr double left = 180;
  static constexpr double vxMax = 6;
  static constexpr double attRadius = 96;
  static constexpr double viewMargin = 64;  ///< Lets its glow leave the view too.

  void aim() {
    const bool jetIsNear = is_below(distanceToPlayer(*this), attRadius);
    set_direction(jetIsNear ? point_direction(x, y, global.pX, global.pY) : left);
  }

  CarriedGlow glow;
  Timer react_timer;
};

struct obj_fx_vertiShip_jet1 : Object<obj_fx_vertiShip_jet1, Exhaust> {
  static constexpr ObjectInfo info{.name = "obj_fx_vertiShip_jet1", .sprite = spr_fx_jetBurst, .depth = 11};
};

struct obj_fx_vertiShip_jet2 : Object<obj_fx_vertiShip_jet2, Exhaust> {
  static constexpr ObjectInfo info{.name = "obj_fx_vertiShip_jet2", .sprite = spr_fx_jetBurst, .depth = 11};

  obj_fx_vertiShip_jet2() : Object(90) {}
};

/// The jet's opponent. It races in from the right, swings up and down while mines come, and burns for four seconds
/// before its end wins the level.
class obj_enemy_VertiShipBig : public Object<obj_enemy_VertiShipBig, obj_par_Enemy> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_VertiShipBig", .sprite = spr_jl_enemy_vertiShip_idle, .depth = 10};

  void create() override {
    Parent::create();
    bloodType = MECH_L;
    myHP = 400;
    destroyMe = false;
    splashMove = true;
    actionPosX = x;
    x += offsetXStart;
    alarm[0] = room_speed() * 2;
  }

  /// The wait is over.
  void alarm0() override {
    gettingActive = true;
    global.shake = 20;
    alarm[2] = room_speed() * 0.5;
  }

  /// It has burnt out.
  void alarm1() override { instance_destroy(); }

  /// The next mine comes in at the right edge of the view.
  void alarm2() override {
    if (isBeaten()) return;
    instance_create<obj_enemy_hoverMine_s>(view_wview, irandom_range(0, round(view_hview)));
    alarm[2] = room_speed() * random_range(0.7, 2.2);
  }

  /// The next blast of its burning.
  void alarm3() override {
    instance_create_if_missing<obj_fx_whiteIn>();
    instance_create<obj_fx_xplosionBig>(x, y);
    alarm[3] = room_speed() * random_range(0.3, 0.6);
  }

  void step() override {
    if (!gettingActive) return;
    if (!active) approach();
    if (active) hover();
    puffFlame<obj_fx_vertiShip_jet1>(-34, -4);
    if (isBeaten() && !xploded) catchFire();
  }

  void onDestroy() override {
    for (auto& jet : with<obj_ixla_jet>()) jet.win();
  }

 private:
  static constexpr float offsetXStart = 260;
  static constexpr double groundAccel = 1;
  static constexpr double vxMax = 1;
  static constexpr double vyMax = 3;
  static constexpr double highestY = 96;
  static constexpr double lowestY = 416;

  bool isBeaten() const { return at_most(myHP, 0); }

  /// The negative step speeds it up to the left without limit, until it stops dead a little past its place.
  void approach() {
    active = x <= actionPosX;
    vx = active ? 0 : scr_Approach(vx, vxMax, -groundAccel);
  }

  void hover() {
    if (movingUp ? y <= targetY : y >= targetY) {
      movingUp = !movingUp;
      targetY = movingUp ? highestY : lowestY;
      return;
    }
    vy = scr_Approach(vy, movingUp ? -vyMax : vyMax, groundAccel);
    if (movingUp) puffFlame<obj_fx_vertiShip_jet2>(4, 34);
  }

  template <class Flame>
  void puffFlame(double dx, double dy) const {
    if (random(100) <= 65 || vx < 0) return;
    const Point nozzle = scattered({x + dx, y + dy}, 4, 4);
    instance_create<Flame>(nozzle.x, nozzle.y);
  }

  void catchFire() {
    instance_create<obj_fx_whiteIn>(0, 0);
    xploded = true;
    active = false;
    instance_create<obj_fx_xplosionBig>(x, y);
    alarm[3] = room_speed() * 0.1;
    alarm[1] = room_speed() * 4;
  }

  double actionPosX = 0;
  double targetY = highestY;
  bool gettingActive = false;
  bool movingUp = true;
  bool xploded = false;
};

const ObjectTypes<obj_enemy_hoverMine_s, obj_fx_vertiShip_jet1, obj_fx_vertiShip_jet2, obj_enemy_VertiShipBig> types;

}  // namespace
}  // namespace ixla
