/*
 * Takes a beam through four phases, two of them lasting as long as a timer and two until the
 * thickness reaches its limit. Each step measures the beam, flickers it, advances the cycle and
 * then burns, so burning and drawing share the same line. The flicker runs on through all phases
 * and does not affect the harm.
 */
#include "core/animation.hpp"
#include "core/maths.hpp"
#include "core/timer.hpp"
#include "effects/impacts.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// A beam to the first solid that swells, holds, thins out and rests. It kills at any thickness.
class obj_enemy_Lazer : public Object<obj_enemy_Lazer> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_Lazer", .sprite = spr_enemy_Lazer, .depth = 40};

  void create() override {
    active_timer.period = random_range(1.3, 2);
    coolDown_timer.period = random_range(1.5, 2);
  }

  void step() override {
    beam.measureOnce(*this);
    flicker();
    // Taken before the cycle moves on: the step that switches the beam on does not burn yet, while
    // the one that switches it off still does.
    const bool wasOn = phase != Phase::off;
    runCycle();
    if (wasOn) burn();
  }

  void draw() override {
    if (phase != Phase::off) {
      drawStretched(*this, spr_fx_lazerBeam, image_angle, beam.length(), intensity / intensityMax, flickerA);
    }
    draw_self();
  }

 private:
  enum class Phase { off, buildUp, full, coolDown };

  // The beam's thickness, in pixels.
  static constexpr double intensityMin = 1;
  static constexpr double intensityMax = 8;
  // Growing from 1 takes 24 steps and stops at 8.2, the first value past intensityMax.
  static constexpr double intensityStep = 0.3;

  static constexpr double flickerMin = 0.6;
  static constexpr double flickerMax = 1;
  static constexpr double flickerStep = 0.25;

  void flicker() {
    // The limit is tested before the change, so flickerA runs 1, 0.75, 0.5 and turns there, below
    // flickerMin. The turn itself takes a step without change.
    if (flickerToMax ? is_below(flickerA, flickerMax) : is_above(flickerA, flickerMin)) {
      flickerA += flickerToMax ? flickerStep : -flickerStep;
    } else {
      flickerToMax = !flickerToMax;
    }
  }

  /// Each phase spends one more step on handing over to the next.
  void runCycle() {
    switch (phase) {
      case Phase::off: return wait(coolDown_timer, Phase::buildUp);
      case Phase::buildUp: return swell(is_below(intensity, intensityMax), intensityStep, Phase::full);
      case Phase::full: return wait(active_timer, Phase::coolDown);
      case Phase::coolDown: return swell(is_above(intensity, intensityMin), -intensityStep, Phase::off);
    }
  }

  void wait(Timer& timer, Phase next) {
    // Restarting at the handover leaves the timer fresh for the next round; it counts only in its
    // own phase.
    if (timer.restartIfDue()) {
      phase = next;
    } else {
      timer.count();
    }
  }

  void swell(bool hasRoom, double change, Phase next) {
    if (hasRoom) {
      intensity += change;
    } else {
      phase = next;
    }
  }

  void burn() {
    if (auto* player = beam.crossingPlayer(*this)) scr_player_hitHazard(*player);
    // About 15 steps in 100 go on to leave an impact near the beam's end.
    if (random(100) <= 85) return;
    const Point spark = scattered(beam.end(*this), 4, 4);
    instance_create<obj_fx_lazerImpact>(spark.x, spark.y);
  }

  MeasuredLine beam;
  Phase phase = Phase::off;
  double intensity = intensityMin;
  double flickerA = flickerMax;
  bool flickerToMax = false;
  Timer active_timer;
  Timer coolDown_timer;
};

const ObjectTypes<obj_enemy_Lazer> types;

}  // namespace
}  // namespace ixla
