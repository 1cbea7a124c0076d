/*
 * Runs visual effects in the arena step by step and checks how long they last, what they spawn or
 * draw and what stays behind. A test spawns an object by name or type, advances the game with
 * step, play or stepsUntil, and then reads counts, positions or globals. stepsUntil gives the
 * number of steps it took, or -1 if the condition never came true within its limit. Keys pressed
 * in a play script stay down until it releases them.
 */
#include "core/global.hpp"
#include "effects/debris.hpp"
#include "effects/explosions.hpp"
#include "effects/flashes.hpp"
#include "effects/rain.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/graphics/image.hpp"
#include "player/death.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

class Effects : public ArenaTest {
 protected:
  Effects() { step(60); }
};

// The baselines are taken once, before the loop, so anything that one effect leaves behind also
// fails the cases after it.
TEST_F(Effects, EachRemovesItselfOnTimeAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    int steps;
    // Allowed deviation in steps, for effects whose end is not exactly fixed; 0 demands the exact
    // step.
    int slack = 0;
    double framesPerStep = 0;  ///< When set, `steps` come on top of one run of the animation.
  };
  const Case cases[] = {
      {"obj_screenShake", 7},
      {"obj_fx_xplosionMed", 60, 0, 0.5},
      {"obj_fx_xplosionBig", 60, 0, 0.5},
      {"obj_fx_xplosionGlass", 60, 0, 0.5},
      {"obj_fx_distortionBlob", 60, 0, 0.25},
      {"obj_fx_xplosionMed_Disk", 6},
      {"obj_deathSparkDisk", 60, 0, 1},
      {"obj_fx_deathLight", 10},
      {"obj_deathBlitz", 14},
      {"obj_deathSparkDisk_enS", 0, 0, 1},
      {"obj_deathSparkDisk_enM", 0, 0, 1},
      {"obj_deathSparkDisk_enL", 0, 0, 1},
      {"obj_fx_flashDiskS", 4},
      {"obj_fx_flashDiskXS", 6},
      {"obj_fx_plasmaDiskS", 6},
      {"obj_fx_plasmaSpark", 41},
      {"obj_fx_plasmaImpact", 41},
      {"obj_fx_railImpact", 41},
      {"obj_fx_tinyImpact", 20},
      {"obj_fx_lazerImpact", 0, 1, 0.2},
      {"obj_fx_Dust", 20},
      {"obj_fx_smoke", 20},
      {"obj_fx_jetBurst", 20},
      {"obj_fx_Weed_FG_part", 20},
      {"obj_fx_Weed_BG_part", 20},
      {"obj_fx_jumpFXFloor", 0, 0, 1},
      {"obj_fx_jumpFXWallL", 0, 0, 1},
      {"obj_fx_jumpFXWallR", 0, 0, 1},
      {"obj_fx_bloodSplat", 0, 0, 0.5},
      {"obj_fx_bloodSplatB", 0, 0, 0.5},
      {"obj_fx_bloodSplatG", 0, 0, 0.5},
      {"obj_fx_poof", 0, 0, 0.5},
      {"obj_fx_bloodDrop", 240, 60},
      {"obj_fx_bloodDropB", 240, 60},
      {"obj_fx_bloodDropG", 240, 60},
      {"obj_fx_nailerHull", 240, 60},
  };
  const int before = population();
  const auto systems = ParticleSystem::all().size();
  for (const auto& [name, steps, slack, framesPerStep] : cases) {
    SCOPED_TRACE(name);
    const Handle<Instance> effect = spawn(name, 600, 300);
    // The sprite must be read while the effect lives. At 0.5 frames per step, a sprite of 8 frames
    // runs for 16 steps, and with `steps` at 60 the effect must go at step 76.
    const double animation = framesPerStep > 0 ? sprite_get_number(effect->sprite_index) / framesPerStep : 0;
    EXPECT_NEAR(stepsUntil([&] { return !effect; }), animation + steps, slack);
    // Whatever the effect spawned may outlast it, so the population is waited for instead of
    // compared at once.
    EXPECT_NE(stepsUntil([&] { return population() == before; }), -1);
    EXPECT_EQ(ParticleSystem::all().size(), systems);
    EXPECT_EQ(view_angle, 0);
  }
}

TEST_F(Effects, LeavingTheRoomFreesTheirSoundsAndParticles) {
  const auto systems = ParticleSystem::all().size();
  play("spawn obj_fx_xplosionGlass 400 300; spawn obj_rain 400 0; spawn obj_fx_acidRain 400 0; step 2");
  ASSERT_TRUE(audio_is_playing(snd_fx_xplosionBig1));
  // One new system for each of the three spawns. Without this and the sound check, the
  // expectations after arena() could pass with nothing to free.
  ASSERT_EQ(ParticleSystem::all().size(), systems + 3);
  arena();
  EXPECT_FALSE(audio_is_playing(snd_fx_xplosionBig1));
  EXPECT_EQ(ParticleSystem::all().size(), systems);
}

TEST_F(Effects, AnExplosionSetsTheShakeWhateverItWas) {
  for (const auto& [name, shake] : {std::pair("obj_fx_xplosionMed", 20), std::pair("obj_fx_xplosionBig", 50),
                                    std::pair("obj_fx_xplosionGlass", 50)}) {
    // Values below and above the new shake tell setting from adding or keeping the larger: 35 must
    // drop to 20 for the medium explosion and rise to 50 for the others.
    for (const double before : {0.0, 35.0, 60.0}) {
      global.shake = before;
      spawn(name, 600, 300);
      EXPECT_EQ(global.shake, shake) << name << " " << before;
    }
  }
}

TEST_F(Effects, ALargeExplosionSetsOffFourAtLengtheningIntervals) {
  instance_create<obj_fx_xplosionBig>(600, 300);
  EXPECT_EQ(global.shake, 50);
  int made = 0;
  for (const int wait : {6, 9, 12, 15}) {
    ++made;
    // Each wait counts from the explosion before, so the four come 6, 15, 27 and 42 steps after
    // the start.
    EXPECT_EQ(stepsUntil([&] { return instance_number<obj_fx_xplosionMed>() == made; }), wait);
  }
  // Now 62 steps in, the first medium explosion is 56 steps old and lives for more than 60, so a
  // count of 4 means that none has gone and no fifth has come.
  step(20);
  EXPECT_EQ(instance_number<obj_fx_xplosionMed>(), 4);
}

TEST_F(Effects, BloodSticksAndCasingsBounce) {
  auto& drop = instance_create<obj_fx_bloodDrop>(600, floorY - 40);
  auto& casing = instance_create<obj_fx_nailerHull>(700, floorY - 40);
  drop.motion_set(270, 6);
  casing.motion_set(270, 6);
  // Direction 270 is down and y grows downwards, so a negative vspeed means that the casing has
  // bounced. The drop started at the same height and speed, and must have stuck by then.
  EXPECT_NE(stepsUntil([&] { return casing.vspeed() < 0; }, 20), -1);
  EXPECT_EQ(drop.speed(), 0);
  step(100);
  EXPECT_NEAR(drop.y, floorY, 12);
  EXPECT_NEAR(casing.y, floorY, 12);
}

TEST_F(Effects, ThePlayerRaisesDustAndPuffs) {
  play("press Space; step 1");
  EXPECT_EQ(count("obj_fx_jumpFXFloor"), 1);
  stepsUntilThereIs("obj_fx_Dust");
  EXPECT_EQ(count("obj_fx_Dust"), 4);
  // Dust lasts 20 steps, so 60 clear it before the run towards the wall has to raise its own.
  play("release Space; step 60");
  EXPECT_EQ(count("obj_fx_Dust"), 0);

  wall(640);
  play("press D");
  EXPECT_NE(stepsUntilThereIs("obj_fx_Dust", 60), -1);
  // The wall jump needs a fresh press, hence the release of Space in mid-air.
  play("step 90; press Space; step 8; release Space; step 1; press Space; step 1");
  EXPECT_EQ(count("obj_fx_jumpFXWallR"), 1);
  EXPECT_EQ(count("obj_fx_jumpFXWallL"), 0);
}

TEST_F(Effects, ThePlayerDiesInOneStarOfLightning) {
  scr_player_hitHazard(player());
  // The second hit comes before any step and must add no strokes to the 12 of the first.
  scr_player_hitHazard(player());
  step(3);
  ASSERT_EQ(count("obj_deathBlitz"), 12);
  for (const Instance& stroke : all("obj_deathBlitz")) {
    const auto* glow = instance_nearest<obj_fx_blitzSparkDisk>(stroke.x, stroke.y);
    EXPECT_EQ(point_distance(glow->x, glow->y, stroke.x, stroke.y), 0);
  }
}

TEST_F(Effects, OnlyTheShotsLightningDrawsALineWhereItHopped) {
  // The most quads that one stroke draws in any step of its life; its head is one.
  const auto mostQuadsOfAStroke = [&](std::string_view object) {
    std::size_t most = 0;
    // The condition is used for its side effect: it draws the strokes after each step and ends the
    // wait once none is left. If none ever appeared, the result is 0, which matches neither
    // expectation.
    stepsUntil([&] {
      for (Instance& stroke : all(object)) {
        // A fresh surface for each stroke keeps the quads of one from being counted with
        // another's.
        Surface canvas = surface_create(room_width(), room_height());
        surface_set_target(canvas);
        stroke.draw();
        surface_reset_target();
        most = std::max(most, canvas.texture ? canvas.texture->quads.size() : 0);
      }
      return count(object) == 0;
    });
    return most;
  };
  scr_player_hitHazard(player());
  EXPECT_EQ(mostQuadsOfAStroke("obj_deathBlitz"), 1);
  // Two legs into open space, each a wide and a thin line.
  spawn("obj_fx_bullet_blitzInit", 1200, 200);
  EXPECT_EQ(mostQuadsOfAStroke("obj_fx_bullet_blitzInit"), 1 + 2 * 2);
}

TEST_F(Effects, ALightLandsOnItsSourceWhateverTheZoomSetting) {
  for (const std::string room : {"gs01_topLeft", "in01_spawn"}) {
    for (const bool zoom : {false, true}) {
      SCOPED_TRACE(room + (zoom ? " zoomed" : " wide"));
      global.zoom = instance_first<obj_fx_LMan>()->zoomed = zoom;
      play("room " + room + "; clear; remove obj_fx_blackOutBG; step 60");
      // Steps once before the picture, so that a light created just before is drawn. The flash
      // lives 6 steps and is still there.
      const auto brightness = [&] {
        step();
        const engine::Image picture = session().photograph();
        const auto pixel = picture.at(picture.width / 4, picture.height / 4);
        return pixel.red + pixel.green + pixel.blue;
      };
      const int unlit = brightness();
      // The same quarter point as the pixel read above, but in room coordinates. It lies off
      // centre, where a wrong scale would shift the light away from the pixel.
      instance_create<obj_fx_flashDiskXS>(view_xview + view_wview / 4, view_yview + view_hview / 4);
      EXPECT_GT(brightness(), unlit * 1.2);
    }
  }
}

TEST_F(Effects, RainStopsAtTheGround) {
  auto& rain = instance_create<obj_rain>(600, 0);
  for (const bool probing : {false, true}) {
    rain.rain_collision_accurate = probing;
    // Reset for each mode, so that the second cannot pass on what the first one saw.
    double lowest = 0;
    int splashes = 0;
    for (int steps = 0; steps < 120; ++steps, step()) {
      for (const Point drop : rain.drops()) lowest = std::max(lowest, drop.y);
      // back() is the system added last, so nothing else may create one while this runs. The sum
      // counts a splash again in each step it lives; only its being above 0 matters.
      splashes += ParticleSystem::all().back()->count();
    }
    EXPECT_NEAR(lowest, floorY, 10);
    EXPECT_GT(splashes, 0);
  }
}

TEST_F(Effects, BackgroundRainStartsAboveItsPlaceAndFallsThroughTheGround) {
  auto& rain = static_cast<Rain&>(spawn("obj_fx_rainBG", 600, 0));
  rain.image_yscale = 16;
  // The lowest drop has the largest y. There must be at least one drop, as std::ranges::max needs
  // a range that is not empty.
  const auto lowest = [&] { return std::ranges::max(rain.drops(), {}, &Point::y).y; };
  EXPECT_LE(lowest(), 0);
  // More than 50 steps shows that the drops fall there instead of starting there, and also rules
  // out -1.
  EXPECT_GT(stepsUntil([&] { return lowest() > 500; }), 50);
  EXPECT_EQ(stepsUntil([&] { return lowest() > 512; }, 60), -1);
}

TEST_F(Effects, TheRainTunerKeepsWithinItsLimits) {
  play("spawn obj_rain_test 0 0; step 2");
  const auto& rain = instance_create<obj_rain>(600, 0);
  play("press Left; press W; press A; step 300");
  EXPECT_NEAR(rain.rain_direction, 189.83, 0.18);
  EXPECT_EQ(rain.rain_size, 4);
  EXPECT_EQ(rain.rain_length, 0.1);
  // A count outside 1 to 5000 falls back to 100 instead of being clamped: 5001 gives 100, not
  // 5000.
  for (const auto& [asked, given] : {std::pair{0, 100}, {5001, 100}, {5000, 5000}, {1, 1}}) {
    rain_set_drop_count(asked);
    EXPECT_EQ(rain.rain_drops(), given);
  }
}

}  // namespace
}  // namespace ixla
