#include "effects/fading.hpp"
#include "enemies/path_chaser.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"

namespace ixla {
namespace {

/// A deadly puff that hangs where a hover blob left it.
struct obj_fx_hazzardSmoke : Object<obj_fx_hazzardSmoke, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_hazzardSmoke", .sprite = spr_fx_hazardSmoke, .depth = 45};

  void create() override { image_speed = 0.15F; }
  void step() override { killTouchedPlayer(*this); }
};

/// Drifts after a player that it can see, trailing smoke.
class obj_enemy_hoverBlob : public Object<obj_enemy_hoverBlob, PathChaser> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_hoverBlob", .sprite = spr_enemy_hoverBlob_move, .mask = spr_enemy_m_8x8, .depth = 45};

  obj_enemy_hoverBlob() : Object(Hunt{.range = 300, .vxMax = 1.5}) {}

  void create() override {
    Parent::create();
    image_speed = 0.2F;
    bloodType = ORGA_R_S;
    myHP = 3;
    fart_timer.period = random_range(0.2, 0.8);
  }

  void step() override {
    watch();
    if (state == MOVE) trailSmoke();
    killTouchedPlayer(*this);
  }

  void onDestroy() override { burstOpen({x, y}, Flash::small, Blood::red, 16); }

 private:
  /// Once a reaction is due, it looks in every step until it sees the player.
  void watch() {
    react_timer.count();
    if (!react_timer.isDue() || !sight.seesPlayer(*this)) return;
    plan();
    react_timer.restart();
  }

  void trailSmoke() {
    if (!fart_timer.tick()) return;
    instance_create<obj_fx_hazzardSmoke>(x, y);
    fart_timer.elapsed = random_range(-0.2, 0.1);
  }

  SightLine sight;
  Timer fart_timer;
};

const ObjectTypes<obj_fx_hazzardSmoke, obj_enemy_hoverBlob> types;

}  // namespace
}  // namespace ixla
