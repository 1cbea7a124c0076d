#include "core/animation.hpp"
#include "core/debug.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"
#include "world/unmoved.hpp"

namespace ixla {
namespace {

/// Watches the line to the wall opposite, and shoots a hook along it at whoever crosses. It must point right or down.
class obj_enemy_grabCrab : public Object<obj_enemy_grabCrab, Unmoved<obj_par_Enemy>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_grabCrab", .sprite = spr_enemy_grabCrab_base, .depth = 40};

  void create() override {
    image_speed = 0;
    bloodType = ORGA_R_M;
    myHP = 3;
  }

  void step() override {
    line.measureOnce(*this);
    if (state == CLOSED) {
      watch();
    } else if (pointsRightOrDown()) {
      moveHook();
    }
  }

  /// The hook kills only on its way out, with a box as large as the crab's own.
  void endStep() override {
    if (hookOut) killPlayerAt(*this, hookX(), hookY());
  }

  void draw() override {
    if (state == OPEN) {
      drawStretched(*this, hookOut ? spr_enemy_grabCrab_leashOut : spr_enemy_grabCrab_leashRet, image_angle, hookDist);
    }
    draw_sprite_ext(spr_enemy_grabCrab_hook, 0, hookX(), hookY(), 1, 1, image_angle, c_white, image_alpha);
    draw_self();
    drawDebugBox(bbox());
    line.drawDebug(*this);
  }

  void onDestroy() override { burstOpen({x, y}, Flash::medium, Blood::red, 10); }

 private:
  enum State { CLOSED = 10, OPEN };

  static constexpr double hookSpeed = 12;
  static constexpr double hookReSpeed = 8;

  bool pointsRightOrDown() const { return is_equal(image_angle, 0) || is_equal(image_angle, 270); }
  double hookX() const { return x + lengthdir_x(hookDist, image_angle); }
  double hookY() const { return y + lengthdir_y(hookDist, image_angle); }

  void watch() {
    if (!line.crossingPlayer(*this)) return;
    state = OPEN;
    hookOut = true;
  }

  /// It overshoots at both ends, by less than a step's travel.
  void moveHook() {
    if (hookOut) {
      hookOut = is_below(hookDist, line.length());
      if (hookOut) hookDist += hookSpeed;
    } else if (hookDist > 0) {
      hookDist -= hookReSpeed;
    } else {
      hookDist = 0;
      state = CLOSED;
    }
  }

  /// With no wall within its reach it watches only the pixel behind it, and its hook turns back at once.
  MeasuredLine line{MeasuredLine::Unmet::pixelBehind};
  State state = CLOSED;
  bool hookOut = false;
  double hookDist = 0;
};

/// The hook on its own, as scenery.
struct obj_grabCrabHook : Object<obj_grabCrabHook> {
  static constexpr ObjectInfo info{.name = "obj_grabCrabHook", .sprite = spr_enemy_grabCrab_hook, .depth = 45};
};

const ObjectTypes<obj_enemy_grabCrab, obj_grabCrabHook> types;

}  // namespace
}  // namespace ixla
