#include "core/dj.hpp"
#include "core/global.hpp"
#include "effects/explosions.hpp"
#include "effects/fading.hpp"
#include "effects/screen_fades.hpp"
#include "level/portals.hpp"
#include "player/intro_runner.hpp"

namespace ixla {
namespace {

constexpr double crossFadeRate = 0.005;

/// Fades in where the sphere was. Once it is whole, the black lifts and the runner is free.
class obj_cutscene_planet : public Object<obj_cutscene_planet> {
 public:
  static constexpr ObjectInfo info{.name = "obj_cutscene_planet", .sprite = spr_cutscene_planet};

  void create() override {
    image_speed = 0;
    image_alpha = 0;
    awaitGlitch();
  }
  void alarm0() override {
    awaitGlitch();
    distortView();
  }
  void draw() override {
    if (fade) fadeIn();
    draw_self();
  }

 private:
  void awaitGlitch() { alarm[0] = room_speed() * random_range(2, 6); }

  void fadeIn() {
    if (is_below(image_alpha, 1)) {
      image_alpha += crossFadeRate;
      return;
    }
    for (auto& black : with<obj_fx_blackOutBG>()) black.fade = true;
    setPlayerLock(false);
    image_alpha = 1;
    fade = false;
  }

  bool fade = true;
};

/// The first thing the game shows: it plays once, and gives way to the planet.
class obj_cutscene_sphere : public Object<obj_cutscene_sphere> {
 public:
  static constexpr ObjectInfo info{.name = "obj_cutscene_sphere", .sprite = spr_cutscene_sphere};

  void create() override {
    image_speed = 0.2F;
    audio_emitter_falloff(s_emit, 128, 960, 2);
    audio_emitter_position(s_emit, x, y);
    audio_play_sound_on(s_emit, sfx_env_intronoise, false, 1);
  }
  void animationEnd() override {
    image_speed = 0;
    image_index = heldFrame;
    for (auto& runner : with<obj_ixla_noise>()) runner.fadeIn = true;
    instance_create<obj_cutscene_planet>(x, y);
    fade = true;
  }
  void draw() override {
    draw_self();
    if (fade) fadeAway(*this, crossFadeRate);
  }
  void onDestroy() override { audio_stop_sound(sfx_env_intronoise); }

 private:
  static constexpr int heldFrame = 32;

  bool fade = false;
  AudioEmitter s_emit;
};

/// One of the two ways out of the opening. The results tell which the runner took.
class obj_lvl_ent_noisePortal : public Object<obj_lvl_ent_noisePortal, obj_par_lvlent_portal> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_noisePortal", .sprite = spr_lvl_ent_noisePortal, .depth = 57};

  /// Unlike other portals, it keeps animating.
  void create() override {}
  void configure(Settings& settings) override {
    settings.read("inDir", inDir, -1, 1);
    settings.read("goToRoom", link.goToRoom);
  }
  void step() override {
    if (!place_meeting<obj_ixla_noise>(x, y)) return;
    global.inDir = inDir;
    room_goto(link.goToRoom);
    scr_dj_playRNDTrack();
    instance_destroy();
  }
  void draw() override {
    draw_self();
    drawDebugTarget(false);
  }

 private:
  int inDir = 0;
};

/// The tank that the player wakes in. It holds through two blasts, and bursts at the third. Its room places it after
/// the player, whose own start would lift the lock.
class obj_cutsceneTank : public Object<obj_cutsceneTank> {
 public:
  static constexpr ObjectInfo info{.name = "obj_cutsceneTank", .sprite = spr_ui_story_introTankAniS, .depth = -50};

  void create() override {
    image_speed = 0.25F;
    setPlayerLock(true);
    alarm[1] = room_speed();
  }
  void alarm1() override {
    global.shake += 50;
    instance_create<obj_fx_whiteIn>(0, 0);
    explodeNearby();
    if (shakeCount > 0) {
      --shakeCount;
      alarm[1] = room_speed();
    } else {
      alarm[0] = room_speed() * 0.5;
    }
  }
  void alarm0() override {
    setPlayerLock(false);
    instance_create<obj_fx_xplosionGlass>(glassInRoom.x, glassInRoom.y);
    explodeNearby();
    instance_create<obj_fx_whiteIn>(0, 0);
    instance_destroy();
  }

 private:
  static constexpr Point glassInRoom{288, 272};

  void explodeNearby() const { explodeNear({x, y}, 32); }

  int shakeCount = 1;  ///< Blasts still to come after the next, before the glass gives way.
};

const ObjectTypes<obj_cutscene_planet, obj_cutscene_sphere, obj_lvl_ent_noisePortal, obj_cutsceneTank> types;

}  // namespace
}  // namespace ixla
