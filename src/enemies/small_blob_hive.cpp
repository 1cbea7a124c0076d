/*
 * Runs a pod that bursts near the player, and the blobs that it lets out one at a time. `eggAlive`
 * splits the pod's life in two: until it clears, the timer spaces the looks for the player;
 * afterwards the same timer spaces the blobs. The burst sprite gives way to the husk on its own,
 * without waiting for the last blob.
 */
#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/maths.hpp"
#include "core/timer.hpp"
#include "enemies/crawler.hpp"
#include "enemies/remains.hpp"
#include "enemies/senses.hpp"
#include "player/death.hpp"

namespace ixla {
namespace {

/// Runs along the ground and off its ledges, deadly to touch.
class obj_enemy_smallBlobSpawn : public Object<obj_enemy_smallBlobSpawn, Crawler> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_smallBlobSpawn", .sprite = spr_enemy_smallBlobSpawn_idle, .depth = 45};

  obj_enemy_smallBlobSpawn() : Object(Pace{.groundAccel = 0.5, .groundFric = 0.05, .vyMax = 2, .gravNorm = 0.05}) {
    bloodType = ORGA_G_S;
  }

  void step() override {
    crawlOrFall();
    killTouchedPlayer(*this);
  }

  void draw() override {
    if (state == MOVE) {
      showAnimation(*this, spr_enemy_smallBlobSpawn_move, 0.2);
    } else {
      showAnimation(*this, spr_enemy_smallBlobSpawn_idle, 0.05);
    }
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

  void onDestroy() override { deathFlash({x, y}, Flash::small, Blood::green); }
};

/// A pod that bursts once, when it notices the player, lets out its blobs and stays as a husk.
class obj_enemy_smallBlobHive : public Object<obj_enemy_smallBlobHive> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_enemy_smallBlobHive", .sprite = spr_enemy_smallBlobHive_idle, .depth = 59};

  void create() override {
    image_speed = 0.1F;
    react_timer.period = random_range(0.7, 1.1);
  }

  void step() override {
    if (eggAlive) {
      // The timer is ticked before the distance is measured, so it runs whether or not the player
      // is near, and someone who darts through the range between two looks goes unnoticed.
      if (react_timer.tick() && is_below(distanceToPlayer(*this), noticeRange)) burst();
    } else if (dropCount < dropCountMax && react_timer.tick()) {
      releaseBlob();
    }
  }

  void animationEnd() override {
    // The idle sprite reaches its end as well, and must not turn into the husk.
    if (sprite_index == spr_enemy_smallBlobHive_burst) showAnimation(*this, spr_enemy_smallBlobHive_empty, 0);
  }

 private:
  static constexpr double noticeRange = 100;
  static constexpr int dropCountMax = 10;
  static constexpr double secondsPerBlob = 0.1;

  void burst() {
    sprite_index = spr_enemy_smallBlobHive_burst;
    eggAlive = false;
    react_timer.period = secondsPerBlob;
  }

  void releaseBlob() {
    const Point opening = scattered({x, y}, 2, 4);
    instance_create<obj_enemy_smallBlobSpawn>(opening.x, opening.y);
    // The tenth blob brings this to `dropCountMax`, and the timer is then ticked no more.
    ++dropCount;
  }

  bool eggAlive = true;
  int dropCount = 0;
  Timer react_timer;
};

const ObjectTypes<obj_enemy_smallBlobSpawn, obj_enemy_smallBlobHive> types;

}  // namespace
}  // namespace ixla
