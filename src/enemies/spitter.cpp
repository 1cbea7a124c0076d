#include "core/timer.hpp"
#include "enemies/remains.hpp"
#include "player/death.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// Falls ever faster. Only the player and blocks stop it.
class obj_fx_hazardSpit : public Object<obj_fx_hazardSpit> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_hazardSpit", .sprite = spr_fx_hazardSpit, .depth = 30};

  void create() override {
    image_speed = 0.2F;
    set_direction(270);
  }

  void step() override {
    set_speed(std::min(speed() + 0.1, topSpeed));
    if (killTouchedPlayer(*this) || place_meeting<obj_sol_Block>(x, y) || is_outside_room()) instance_destroy();
  }

 private:
  static constexpr double topSpeed = 6;
};

/// Hangs from the ceiling and drips on its own rhythm, heedless of the player.
class obj_enemy_spittah : public Object<obj_enemy_spittah, Unmoved<obj_par_Enemy>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_spittah", .sprite = spr_enemy_spittah_idle, .depth = 40};

  void create() override {
    image_speed = 0.1F;
    bloodType = ORGA_R_S;
    myHP = 3;
    bubble_timer.period = random_range(1.5, 2.5);
  }

  void step() override {
    if (bubble_timer.tick()) instance_create<obj_fx_hazardSpit>(x, y + 16);
  }

  void onDestroy() override { burstOpen({x, y}, Flash::small, Blood::red, 10); }

 private:
  Timer bubble_timer;
};

const ObjectTypes<obj_fx_hazardSpit, obj_enemy_spittah> types;

}  // namespace
}  // namespace ixla
