/*
 * Runs a two-layer hive and the blobs that it spits. The background creates the mouth at its own
 * position, and the mouth creates a blob there whenever `spit` is called through its base. In a
 * blob, `step` moves first and bites afterwards; the end of the attack animation closes the bite,
 * so that animation serves as the clock of the attack.
 */
#include "core/animation.hpp"
#include "core/debug.hpp"
#include "enemies/crawler.hpp"
#include "enemies/hive_mouth.hpp"
#include "enemies/remains.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// Walks, hops at random, and bites a player that it runs into.
class obj_enemy_mBlob : public Object<obj_enemy_mBlob, Crawler> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_mBlob", .sprite = spr_enemy_mBlob_idle, .mask = spr_enemy_m_8x8_low, .depth = 41};

  obj_enemy_mBlob() : Object(Pace{.groundAccel = 0.5, .vyMax = vyMax, .gravNorm = 0.25}) {}

  void create() override {
    Parent::create();
    bloodType = ORGA_R_S;
    react_timer.period = random_range(0.5, 1.5);
  }

  void step() override {
    react_timer.count();
    crawlOrFall();
    // `state` is tested first, so the timer restarts only in a step that finds the blob walking.
    // The restart comes before the roll, so a failed roll costs a whole period too. About 40 of
    // 100 rolls exceed 60: with a period of 1 second that makes a hop every 2.5 seconds or so of
    // steady walking.
    if (state == MOVE && react_timer.restartIfDue() && random(100) > 60) vy = -vyMax;
    bite();
  }

  void draw() override {
    // The attack sprite has to stay until its end, because `bite` takes the deadly moment from its
    // frame number.
    if (!attacking) chooseAnimation();
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

  void animationEnd() override { attacking = false; }
  void onDestroy() override { burstOpen({x, y}, Flash::small, Blood::red, 4); }

 private:
  static constexpr double vyMax = 4;
  static constexpr int firstDeadlyFrame = 4;

  void bite() {
    if (attacking) {
      // Touching the blob only starts the bite; a player who has gone by frame 4 survives it.
      if (image_index >= firstDeadlyFrame) killTouchedPlayer(*this);
    } else if (place_meeting<obj_ixla>(x, y)) {
      attacking = true;
      startAnimation(*this, spr_enemy_mBlob_att, 0.7);
    }
  }

  void chooseAnimation() {
    if (state == MOVE) {
      showAnimation(*this, spr_enemy_mBlob_walk, 0.25);
    } else if (onGround) {
      showAnimation(*this, spr_enemy_mBlob_idle, 0.05);
    } else {
      showAnimation(*this, is_below(vy, 0) ? spr_enemy_mBlob_jup : spr_enemy_mBlob_jdown, 0);
    }
  }

  bool attacking = false;
  Timer react_timer;
};

/// Spits blobs for as long as it lives, wherever the player is.
class obj_enemy_mediumBlobHive_center : public Object<obj_enemy_mediumBlobHive_center, HiveMouth> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_mediumBlobHive_center", .sprite = spr_enemy_mediumBlobHive_c_cl, .depth = 58};

  obj_enemy_mediumBlobHive_center()
      : Object(Sprites{.closed = spr_enemy_mediumBlobHive_c_cl,
                       .opening = spr_enemy_mediumBlobHive_c_opu,
                       .open = spr_enemy_mediumBlobHive_c_open,
                       .spitting = spr_enemy_mediumBlobHive_c_spit,
                       .closing = spr_enemy_mediumBlobHive_c_cld}) {
    myHP = 25;
  }

  void onDestroy() override { deathFlash({x, y}, Flash::medium, Blood::red); }

 private:
  void spit() override { instance_create<obj_enemy_mBlob>(x, y); }
};

/// The flesh around the mouth, which outlasts it.
class obj_enemy_mediumBlobHive_BG : public Object<obj_enemy_mediumBlobHive_BG> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_mediumBlobHive_BG", .sprite = spr_enemy_mediumBlobHive_BG, .depth = 59};

  void create() override {
    image_speed = 0;
    // At depth 58 the mouth is drawn over this, which lies at 59.
    instance_create<obj_enemy_mediumBlobHive_center>(x, y);
  }
};

const ObjectTypes<obj_enemy_mBlob, obj_enemy_mediumBlobHive_center, obj_enemy_mediumBlobHive_BG> types;

}  // namespace
}  // namespace ixla
