#include "core/animation.hpp"
#include "core/timer.hpp"
#include "enemies/remains.hpp"
#include "enemies/walker.hpp"
#include "player/death.hpp"
#include "world/movement.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// A nest that cannot be harmed. It lays one egg at a time.
class obj_enemy_jellyHive : public Object<obj_enemy_jellyHive> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_jellyHive", .sprite = spr_enemy_jellyHive, .depth = 59};

  bool eggAlive = false;
  int jellyAlive = 0;

  void create() override {
    image_speed = 0.1F;
    react_timer.period = random_range(0.5, 1.5);
  }
  void step() override;

 private:
  /// It still lays with this many alive, so there can be one more.
  static constexpr int jellyCountMax = 2;

  Timer react_timer;
};

/// Sinks until it is near the ground, then pushes itself up and a little sideways.
class obj_enemy_jellyHiveSpawn : public Object<obj_enemy_jellyHiveSpawn, Walker> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_jellyHiveSpawn", .sprite = spr_enemy_jellyHiveSpawn_idle, .depth = 45};

  obj_enemy_jellyHiveSpawn() : Object(Legs{.stride = 0.25}) {}

  Handle<obj_enemy_jellyHive> mom;

  void create() override {
    Parent::create();
    bloodType = ORGA_G_S;
    myHP = 3;
    faceAtRandom();
    react_timer.period = 2 * random_range(4, 6);
  }

  void beginStep() override {
    onGround = scr_OnGround_jelly(*this);
    cTop = solidAt(*this, 0, -8);
  }

  void step() override {
    react_timer.count();
    if (state == PUSH) {
      push();
    } else {
      sink();
    }
    killTouchedPlayer(*this);
  }

  void draw() override {
    showAnimation(*this, state == PUSH ? spr_enemy_jellyHiveSpawn_push : spr_enemy_jellyHiveSpawn_idle, 0.05);
    drawFacing(*this, facing);
  }

  void onDestroy() override {
    if (mom) --mom->jellyAlive;
    burstOpen({x, y}, Flash::small, Blood::green, 8);
  }

 private:
  enum State { PUSH = 12, FALL };

  static constexpr double groundAccel = 0.2;
  static constexpr double vxMax = 1;
  static constexpr double vyMax = 1;
  static constexpr double gravNorm = 0.2;

  /// Pushing tires it twice as fast as sinking does, and only the end of a push rests it.
  void push() {
    fall(-vyMax, gravNorm);
    steer(vxMax, groundAccel);
    react_timer.count();
    if (cTop || react_timer.isDue()) {
      state = FALL;
      react_timer.restart();
    }
  }

  void sink() {
    fall(vyMax, gravNorm);
    if (onGround && random(10) > 7) state = PUSH;
  }

  State state = FALL;
  bool cTop = false;
  Timer react_timer;
};

/// Grows, rests and hatches. Hatching bursts it just as shooting it does.
class obj_enemy_jellyHiveEgg : public Object<obj_enemy_jellyHiveEgg, Unmoved<obj_par_ShootableEnt>> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_jellyHiveEgg", .sprite = spr_enemy_jellyHive_egg_grow, .depth = 58};

  Handle<obj_enemy_jellyHive> mom;

  void create() override {
    bloodType = ORGA_G_S;
    myHP = 5;
    image_speed = 0.15F;
    react_timer.period = random_range(1.2, 2);
  }

  void step() override {
    if (state == IDLE && react_timer.tick()) hatch();
  }

  void draw() override {
    if (state == IDLE) showAnimation(*this, spr_enemy_jellyHive_egg_idle, 0.05);
    draw_self();
  }

  void animationEnd() override { state = IDLE; }

  void onDestroy() override {
    if (mom) mom->eggAlive = false;
    burstOpen({x, y}, Flash::medium, Blood::green, 8);
  }

 private:
  enum State { GROWING, IDLE };

  void hatch() {
    instance_create<obj_enemy_jellyHiveSpawn>(x, y).mom = mom;
    if (mom) ++mom->jellyAlive;
    instance_destroy();
  }

  State state = GROWING;
  Timer react_timer;
};

void obj_enemy_jellyHive::step() {
  if (eggAlive || jellyAlive > jellyCountMax || !react_timer.tick()) return;
  instance_create<obj_enemy_jellyHiveEgg>(x, y).mom = *this;
  eggAlive = true;
}

const ObjectTypes<obj_enemy_jellyHive, obj_enemy_jellyHiveSpawn, obj_enemy_jellyHiveEgg> types;

}  // namespace
}  // namespace ixla
