/*
 * Fires each weapon in a small arena and checks flight, damage, reload, sound and what is left
 * behind. Most shots start from a player at x 400 and go level to the right at targets that do not
 * move, so distances can be read off the x values. The volley table drives the tests that go
 * through all weapons. The game's global counters of shots, hits and kills serve as results, so a
 * test that compares weapons restarts the game for each.
 */
#include <functional>
#include <optional>
#include <tuple>

#include "effects/particles.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/input/input_state.hpp"
#include "player/death.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"
#include "weapons/damage.hpp"
#include "weapons/drone.hpp"
#include "weapons/firing.hpp"
#include "weapons/mine.hpp"
#include "weapons/range_finder.hpp"
#include "weapons/rockets.hpp"
#include "weapons/saw.hpp"
#include "weapons/shootable_deco.hpp"
#include "weapons/splash.hpp"

namespace ixla {
namespace {

using enum Weapon;

constexpr double fullHealth = 100;

/// An enemy of 32 x 32 pixels that stays where it is put.
struct Target : Object<Target, obj_par_Enemy> {
  static constexpr ObjectInfo info{.name = "Target", .sprite = spr_dev_par_bullet};

  void create() override {
    // The doubled scale is what makes the box 32 pixels wide, so a target put at 464 covers 464 to
    // 495.
    image_xscale = image_yscale = 2;
    myHP = fullHealth;
  }
  void endStep() override {}
  double damageTaken() const { return fullHealth - myHP; }
};

class Weapons : public ArenaTest {
 protected:
  // This comes to 394 - 12 = 382, the height that the level aim in restartWith gives as a number.
  static constexpr int muzzleY = standingY - 12;

  /// A fresh game with the weapon in hand, aimed level to the right.
  void restartWith(Weapon weapon) {
    startOver();
    takeWeapon(weapon);
    play("aim 600 382");
  }
  // The trigger is down for a single step. The spray gun still fires its whole burst of six from
  // it.
  void fire() { play("press MouseLeft; step 1; release MouseLeft"); }
  /// It stands on the floor, from `left` on.
  static Target& targetAt(double left) { return instance_create<Target>(left, floorY - 32); }
};

struct Volley {
  Weapon weapon;
  int shots;
  // For the drone this is the least number of hits, for the others the exact one.
  int hits;
  // The sum over the hits, 6 for the spray gun's six. The drone is held to 5 for each hit counted
  // instead.
  double damage;
  // The step of the firing counts as the first, so 1 means a hit within that step.
  int stepsToHit;
  // Counted from the end of the firing step, with the trigger held, until a shot beyond the first
  // volley is fired.
  int reloadSteps;
};

// One pull of the trigger at a target 64 pixels away.
constexpr Volley volleys[]{
    {drone, 1, 3, 15, 6, 30},          {nailGun, 1, 1, 1, 1, 7},
    {sprayGun, 6, 6, 6, 1, 48},        {proximityLauncher, 1, 1, 10, 12, 78},
    {rocketLauncher, 1, 1, 10, 7, 78}, {plasmaGun, 1, 1, 5, 4, 14},
    {railGun, 1, 1, 25, 1, 120},       {sawGun, 1, 1, 5, 7, 48},
    {blitzGun, 1, 1, 3, 5, 24},
};

TEST_F(Weapons, EachFliesHurtsAndCountsItsShots) {
  for (const Volley& volley : volleys) {
    SCOPED_TRACE(nameOf(volley.weapon));
    restartWith(volley.weapon);
    const Target& target = targetAt(464);
    fire();
    // The 1 stands for the step inside fire. A target that is never hit gives 1 + -1 = 0, which
    // fits no volley.
    EXPECT_EQ(1 + stepsUntil([&] { return target.gotHit; }), volley.stepsToHit);
    // This outlasts the longest fuse, the mine's 150 steps, so the counts below are final.
    step(180);
    EXPECT_EQ(global.fireCount, volley.shots);
    EXPECT_EQ(global.kills, 0);
    if (volley.weapon == drone) {
      // It hurts in every step of an overlap, and its wandering decides how many those are.
      EXPECT_GE(global.hits, volley.hits);
      EXPECT_EQ(target.damageTaken(), 5 * global.hits);
    } else {
      EXPECT_EQ(global.hits, volley.hits);
      EXPECT_EQ(target.damageTaken(), volley.damage);
    }
  }
}

TEST_F(Weapons, EachKillsReloadsAndLeavesNothingBehind) {
  for (const Volley& volley : volleys) {
    SCOPED_TRACE(nameOf(volley.weapon));
    restartWith(volley.weapon);
    // Taken before the target is put there, so the target has to be gone as well for the numbers
    // to agree.
    const int instancesBefore = population();
    // One hit point is left because the weakest hit takes 1, so the first hit of every weapon
    // kills.
    targetAt(464).myHP = 1;
    play("press MouseLeft; step 1");
    EXPECT_EQ(stepsUntil([&] { return global.fireCount > volley.shots; }), volley.reloadSteps);
    // The shots of the second volley also need time to end before anything is counted.
    play("release MouseLeft; step 600");
    EXPECT_EQ(global.kills, 1);
    EXPECT_EQ(population(), instancesBefore);
    EXPECT_EQ(instance_first<obj_fx_pMan>()->pMan.count(), 0);
  }
}

TEST_F(Weapons, FusesAndReloadsCountSecondsButAlarmsCountSteps) {
  // Rockets, mines and saws burn by the second: 72 steps at 60 a second are 1.2 seconds, which is
  // 36 steps at 30. Plasma and lightning run on alarms and last the same number of steps at both
  // rates.
  const struct {
    Weapon weapon;
    const char* shot;
    int life, lifeWhenSlow;  ///< Steps after the one it was fired in, at 60 and at 30 frames a second.
  } shots[]{
      {rocketLauncher, "obj_fx_bulletRox", 72, 36},  {proximityLauncher, "obj_fx_bulletProx2", 150, 75},
      {sawGun, "obj_fx_bulletSaw", 90, 45},          {plasmaGun, "obj_fx_bullet_plasma", 72, 72},
      {blitzGun, "obj_fx_bullet_blitzInit", 10, 10},
  };
  for (const double secondsPerStep : {1.0 / 60, 1.0 / 30}) {
    const bool slow = secondsPerStep > 1.0 / 60;
    for (const auto& [weapon, shot, life, lifeWhenSlow] : shots) {
      SCOPED_TRACE(std::string(shot) + (slow ? " slow" : ""));
      restartWith(weapon);
      // This has to follow restartWith, which builds a new session and would drop the setting.
      session().secondsPerStep = secondsPerStep;
      // Upwards, so that the rocket is still in the air when its fuse runs out.
      play("aim 600 266");
      fire();
      EXPECT_EQ(stepsUntil([&] { return count(shot) == 0; }), slow ? lifeWhenSlow : life);
    }
    // Half of the nail gun's 7 steps is 3.5, and a shot can only leave on a whole step, hence 4.
    for (const auto& [weapon, reload, reloadWhenSlow] : {std::tuple(nailGun, 7, 4), std::tuple(railGun, 120, 60)}) {
      SCOPED_TRACE(std::string(nameOf(weapon)) + (slow ? " slow" : ""));
      restartWith(weapon);
      session().secondsPerStep = secondsPerStep;
      play("press MouseLeft; step 1");
      EXPECT_EQ(stepsUntil([] { return global.fireCount > 1; }), slow ? reloadWhenSlow : reload);
    }
    // A saw that lies in its victim cuts it once in every six steps.
    startOver();
    session().secondsPerStep = secondsPerStep;
    targetAt(600);
    // It lies in the middle of the target, which covers 600 to 631, and is stopped because a new
    // saw takes its speed from the aim.
    instance_create<obj_fx_bulletSaw>(616, floorY - 3).vx = 0;
    step(60);
    // A hit every six steps makes 60 / 6 = 10 at either rate, since this wait counts steps. At 5
    // points each the target survives them.
    EXPECT_EQ(global.hits, 10) << slow;
  }
}

TEST_F(Weapons, OnlyLightningAndBlastsPassAWall) {
  for (const Volley& volley : volleys) {
    SCOPED_TRACE(nameOf(volley.weapon));
    restartWith(volley.weapon);
    wall(448);
    const Target& target = targetAt(472);
    fire();
    // The mine's fuse of 150 steps is still burning then, so its blast plays no part here. The
    // rocket's 72 steps are over.
    step(120);
    EXPECT_EQ(target.gotHit, volley.weapon == blitzGun || volley.weapon == rocketLauncher);
  }
}

TEST_F(Weapons, AllButTheDroneBreakDecorAndFlyOn) {
  for (const Volley& volley : volleys) {
    SCOPED_TRACE(nameOf(volley.weapon));
    restartWith(volley.weapon);
    // At the muzzle, since lightning may hop over anything further on.
    const auto& deco = instance_create<obj_par_shootableDeco>(400, floorY - 40);
    const Target& target = targetAt(464);
    fire();
    step(60);
    EXPECT_EQ(deco.broke, volley.weapon != drone);
    EXPECT_TRUE(target.gotHit);
  }
}

TEST_F(Weapons, NothingFiresUnarmedKickingRolledUpLockedOrDying) {
  // The hindrances are functions because they must be applied after the restart, which would undo
  // them.
  for (const auto& hinder : std::initializer_list<std::function<void()>>{
           [] { global.touchedWeapon = false; }, [&] { play("tap E"); }, [&] { play("tap S"); },
           [] { global.playerLocked = true; }, [] { global.playerRespawning = true; }}) {
    restartWith(nailGun);
    hinder();
    input().set_pad_button(gp_shoulderrb, 1);
    // Mouse and pad trigger are both held for longer than the nail gun's reload of 7 steps, so a
    // shot from either would show.
    play("press MouseLeft; step 10");
    EXPECT_EQ(global.fireCount, 0);
  }
}

TEST_F(Weapons, TheTriggerFiresAlongTheStick) {
  restartWith(railGun);
  input().set_pad_axis(gp_axisrv, -1);
  // The trigger counts as pulled from 0.2 on, so this is just too little.
  input().set_pad_button(gp_shoulderrb, 0.19);
  step(2);
  EXPECT_EQ(global.fireCount, 0);
  input().set_pad_button(gp_shoulderrb, 0.2);
  step();
  EXPECT_EQ(global.fireCount, 1);
  // The stick's -1 points up, and angles run counterclockwise from the right, so up is 90.
  EXPECT_DOUBLE_EQ(global.aimAngle, 90);
}

TEST_F(Weapons, ANailHitsFromEverySide) {
  takeWeapon(nailGun);
  Target& target = targetAt(0);
  for (int angle = 0; angle < 360; angle += 3) {
    // The seven steps let the nail gun reload. The player falls meanwhile and is put back to the
    // same spot for the next shot.
    play("move obj_ixla 400 200; step 7; move obj_ixla 400 200");
    const int centreX = round(400 + lengthdir_x(100, angle));
    // The circle is drawn around the muzzle, 12 pixels above the player's origin at 200.
    const int centreY = round(188 + lengthdir_y(100, angle));
    // Half of the target's 32 pixels, which centres it on the point aimed at.
    target.x = centreX - 16;
    target.y = centreY - 16;
    target.gotHit = false;
    target.myHP = fullHealth;
    play("aim " + string(centreX) + " " + string(centreY));
    fire();
    EXPECT_TRUE(target.gotHit) << angle;
  }
}

TEST_F(Weapons, TheRailPiercesButSparesItsLastTenPixels) {
  restartWith(railGun);
  const Target& first = targetAt(500);
  const Target& second = targetAt(900);
  // The second and the spared target overlap almost wholly. Their left edges decide, and the
  // rail's damage ends between 900 and 904.
  const Target& spared = targetAt(904);
  fire();
  EXPECT_EQ(first.damageTaken(), 25);
  EXPECT_EQ(second.damageTaken(), 25);
  EXPECT_FALSE(spared.gotHit);
}

TEST_F(Weapons, LightningReachesThreeTargetsAtMost) {
  restartWith(blitzGun);
  // Three points is what one hit of lightning takes, so each target reached is one kill and the
  // kills count the targets.
  for (const int left : {430, 450, 470, 490}) targetAt(left).myHP = 3;
  fire();
  step(30);
  EXPECT_EQ(global.kills, 3);
}

TEST_F(Weapons, TheRangeFinderFindsTheFirstContactToAPixel) {
  // Rays to the right from (600, 200), which lies in the first target when one is put at 590.
  const struct {
    std::vector<int> lefts;  ///< Of the targets; the first is the one that asks.
    double range;
    std::optional<double> found;
  } rays[]{
      {{0}, 512, std::nullopt}, {{0, 590}, 512, 0},         {{0, 1111}, 512, 511},           {{0, 700, 800}, 512, 100},
      {{0, 590}, 0.5, 0.5},     {{590}, 512, std::nullopt}, {{590, 590 + 33, 700}, 512, 23},
  };
  for (const auto& [lefts, range, found] : rays) {
    SCOPED_TRACE(lefts.back());
    std::vector<Handle<Target>> targets;
    for (const int left : lefts) targets.emplace_back(&instance_create<Target>(left, 190));
    // The target that asks is not found itself: 590 alone covers the start of the ray and still
    // gives nothing. With others at 623 and 700 the answer is 23, the gap from 600 to 623.
    const auto distance = scr_rangeFinder(*targets.front(), {600, 200}, 0, range, object_type<Target>, false);
    ASSERT_EQ(distance.has_value(), found.has_value());
    if (found) {
      EXPECT_NEAR(*distance, *found, range < 1 ? 1e-9 : 1) << "a ray under a pixel long is not halved";
    }
    for (auto& target : targets) target.destroy();
    step();
  }
}

TEST_F(Weapons, LobbedShotsLeaveAtWholeSpeeds) {
  const struct {
    const ObjectType& shot;
    // Angles run counterclockwise while y grows downwards, so 90 gives a negative vy. At 45 the
    // mine's 6.5 splits into about 4.6 each way, which becomes 5.
    double aim, vx, vy;
  } launches[]{
      // The mine's 6.5 lies halfway between two speeds, so these turn on the last digits of the sine.
      {object_type<obj_fx_bulletProx2>, 0, 6, 0},    {object_type<obj_fx_bulletProx2>, 90, 0, -6},
      {object_type<obj_fx_bulletProx2>, 180, -6, 0}, {object_type<obj_fx_bulletProx2>, 45, 5, -5},
      {object_type<obj_fx_bulletSaw>, 20, 11, -4},   {object_type<obj_fx_bulletSaw>, 225, -8, 8},
      {object_type<obj_fx_bulletRox>, 60, 6, -10},
  };
  for (const auto& launch : launches) {
    // A shot reads the aim while it is created, so the angle must be set first and no step is
    // needed afterwards.
    global.aimAngle = launch.aim;
    const auto* shot = instance_create(600, 200, launch.shot).as<obj_par_Entity>();
    EXPECT_EQ(std::pair(shot->vx, shot->vy), std::pair(launch.vx, launch.vy)) << launch.aim;
  }
}

TEST_F(Weapons, TheSawBouncesOffFloorsAndWallsButDropsFromCeilings) {
  ground(640, 192, 656, floorY);
  ground(704, 192, 800, 208);
  const struct {
    // The floor gives back four fifths of the speed, 6 becoming -4.8. The wall turns the saw
    // around, while the ceiling merely stops its climb at 0.
    Point from, velocity, rebound;
  } throws[]{
      {{560, floorY - 6}, {0, 6}, {0, -4.8}},
      {{634, 300}, {10.1, 0}, {-8, 0.2}},
      {{750, 214}, {0, -6}, {0, 0}},
  };
  for (const auto& [from, velocity, rebound] : throws) {
    auto& saw = instance_create<obj_fx_bulletSaw>(from.x, from.y);
    // Replaces the speed that the saw took from the aim on creation.
    saw.vx = velocity.x;
    saw.vy = velocity.y;
    step();
    EXPECT_DOUBLE_EQ(saw.vx, rebound.x) << from.x;
    EXPECT_DOUBLE_EQ(saw.vy, rebound.y) << from.x;
    EXPECT_TRUE(audio_is_playing(snd_ixla_shot_sawBounce)) << from.x;
    play("remove obj_fx_bulletSaw; step 1");
  }
}

TEST_F(Weapons, TheSawKeepsCuttingWhatItLiesIn) {
  targetAt(600);
  auto& saw = instance_create<obj_fx_bulletSaw>(616, floorY - 3);
  saw.vx = 0;
  step(120);
  // Twenty cuts of 5 points use up the target's 100. At one cut in six steps the last comes no
  // sooner than step 115, later than the 90 steps after which a fired saw ends in the fuse test.
  EXPECT_EQ(global.hits, fullHealth / 5);
  EXPECT_EQ(global.kills, 1);
}

TEST_F(Weapons, ASawFallsSilentWithItsRoom) {
  restartWith(sawGun);
  fire();
  // Shows that the sound was on, without which its silence in the next room would mean nothing.
  ASSERT_TRUE(audio_is_playing(snd_ixla_shot_sawAir));
  play("room gs01_farLeft; step 1");
  EXPECT_FALSE(audio_is_playing(snd_ixla_shot_sawAir));
}

TEST_F(Weapons, AMineBouncesBackOffAWallAndGoesOffByItself) {
  restartWith(proximityLauncher);
  wall(448);
  fire();
  // A handle turns false once its instance is gone, which a plain reference could not tell.
  const Handle mine(instance_first<obj_fx_bulletProx2>());
  step(10);
  EXPECT_DOUBLE_EQ(mine->vx, -4.8);
  // Ten steps have passed already, and 140 more make the 150 of the mine's fuse: the bounce
  // neither shortens it nor starts it again.
  EXPECT_EQ(stepsUntil([&] { return !mine; }), 140);
  EXPECT_FALSE(global.playerRespawning);
}

TEST_F(Weapons, ARocketAtTheFeetThrowsThePlayerUnhurt) {
  restartWith(rocketLauncher);
  // The aim is straight down from a player who has just jumped, so the rocket bursts on the floor
  // below.
  play("aim 400 500; press Space; step 2");
  fire();
  // A result of 0 would mean that no rocket was left after the firing step, and -1 that it never
  // burst.
  ASSERT_GT(stepsUntil([] { return !instance_exists<obj_fx_bulletRox>(); }), 0);
  EXPECT_LT(player().vy, -6);
  EXPECT_FALSE(global.playerRespawning);
}

TEST_F(Weapons, ATurretsRocketPassesEnemiesAndKillsThePlayer) {
  const Target& target = targetAt(420);
  // It flies left from 600 to the player at 400, straight through the target that covers 420 to
  // 451.
  instance_create<obj_fx_turretRox>(600, muzzleY).targetDir = 180;
  EXPECT_GT(stepsUntilDeath(30), 0);
  EXPECT_FALSE(target.gotHit);
}

TEST_F(Weapons, ATurretsRocketPointsItsWayBeforeItTakesOff) {
  auto& rocket = instance_create<obj_fx_turretRox>(8, 8);
  rocket.targetDir = 180;
  Surface picture = surface_create(16, 16);
  surface_set_target(picture);
  rocket.draw();
  surface_reset_target();
  // No step has run, so the picture shows the direction set just before. The first corner belongs
  // to the tail, which lies to the right of the origin when the rocket points left.
  const engine::Corner tail = picture.texture->quads.at(0).front();
  EXPECT_GT(tail.x, rocket.x);
}

TEST_F(Weapons, ABlastHurtsAllInReachAndPushesOnlyWhatFloats) {
  Target& floating = targetAt(632);
  floating.splashMove = true;
  const Target& rooted = targetAt(640);
  const Target& distant = targetAt(650);
  blastEntities(instance_create<obj_par_shootableDeco>(600, floating.y));
  // The push is 64 less the distance, times a factor: 64 - 32 = 32, times 0.064. It points away
  // from the blast.
  EXPECT_DOUBLE_EQ(floating.vx, 32 * 0.064);
  EXPECT_EQ(rooted.vx, 0);
  EXPECT_EQ(rooted.damageTaken(), 10);
  EXPECT_FALSE(distant.gotHit);
}

TEST_F(Weapons, EachBlastOfTheFamilyHasItsReachPushAndDamage) {
  using Script = std::function<void(Target&, const Instance&)>;
  struct Effect {
    // The sideways speed gained, positive to the right. At 12 pixels most scripts reckon 64 - 12 =
    // 52, and at 60 to the left -(64 - 60) = -4, each times its own factor. The two PLSM scripts
    // reckon from 32 and 24 instead, which gives 20 and 12.
    double push, damage;
  };
  const struct {
    const char* name;
    Script script;
    Effect near;  ///< On a victim whose origin is 12 pixels from the blast.
    Effect far;   ///< On one whose box is 29 pixels away, and its origin 60.
  } scripts[]{
      {"scr_splashDamage2",
       [](Target& v, const Instance& b) { scr_splashDamage2(v, b, true); },
       {52 * 0.096, 10},
       {-4 * 0.096, 10}},
      {"scr_splashDamageEnemy2",
       [](Target& v, const Instance& b) { scr_splashDamageEnemy2(v, b, true); },
       {52 * 0.064, 10},
       {-4 * 0.064, 10}},
      {"scr_splashDamagePLSM",
       [](Target& v, const Instance& b) { scr_splashDamagePLSM(v, b, true); },
       {20 * 0.032, 2},
       {0, 0}},
      {"scr_splashDamageEnemyPLSM",
       [](Target& v, const Instance& b) { scr_splashDamageEnemyPLSM(v, b, true); },
       {12 * 0.064, 2},
       {0, 0}},
      {"scr_splashDamage", [](Target& v, const Instance& b) { scr_splashDamage(v, b); }, {52 * 0.064, 0}, {0, 0}},
      {"scr_splashDamageEnemy",
       [](Target& v, const Instance& b) { scr_splashDamageEnemy(v, b, true); },
       {52 * 0.064, 10},
       {0, 0}},
  };
  const auto& blast = instance_create<obj_par_shootableDeco>(600, 200);
  for (const auto& [name, script, near, far] : scripts) {
    SCOPED_TRACE(name);
    // The far victim stands on the left and its box ends at 571, so the distance to its box and
    // the one to its origin differ widely.
    for (const auto& [offset, effect] : {std::pair(12.0, near), std::pair(-60.0, far)}) {
      Target& victim = instance_create<Target>(blast.x + offset, blast.y);
      victim.splashMove = true;
      script(victim, blast);
      EXPECT_NEAR(victim.vx, effect.push, 1e-12) << offset;
      EXPECT_EQ(victim.vy, 0) << offset;
      EXPECT_EQ(victim.damageTaken(), effect.damage) << offset;
      victim.instance_destroy();
    }
  }
}

TEST_F(Weapons, TheStraightBoltPiercesAllThatLiesShortOfItsReach) {
  // From x 400, it reaches 128 pixels or to a wall, and hurts what lies up to 10 pixels short of that.
  const struct {
    int wallLeft;  ///< 0 for none.
    std::vector<int> hurt, spared;
    bool barrel = false;  ///< On its line. Its blast does not have the last word on the shake.
  } bolts[]{{0, {440, 486, 518}, {519}}, {464, {440, 450}, {458, 480}}, {0, {}, {}, true}};
  // Without a wall the limit is 400 + 128 - 10 = 518, so a target at 518 is hurt and one at 519
  // spared. With the wall at 464 it is 454, between the targets at 450 and 458.
  for (const auto& [wallLeft, hurt, spared, barrel] : bolts) {
    SCOPED_TRACE(wallLeft);
    startOver();
    if (wallLeft > 0) ground(wallLeft, 0, wallLeft + tile_size, 540);
    std::vector<Handle<Target>> hurtTargets, sparedTargets;
    for (const int left : hurt) hurtTargets.emplace_back(&instance_create<Target>(left, 180));
    for (const int left : spared) sparedTargets.emplace_back(&instance_create<Target>(left, 180));
    // Without a barrel the handle is empty, so the later check that it is gone holds by itself.
    const Handle<Instance> exploding = barrel ? spawn("obj_ent_expBarrel", 450, 200) : Handle<Instance>();
    const Handle<Instance> bolt = spawn("obj_fx_bullet_blitz", 400, 200);  // It points right.
    step();
    for (const auto& target : hurtTargets) EXPECT_EQ(target->damageTaken(), 5) << target->x;
    for (const auto& target : sparedTargets) EXPECT_FALSE(target->gotHit) << target->x;
    EXPECT_FALSE(exploding);
    EXPECT_EQ(global.shake, 10);
    EXPECT_EQ(global.fireCount, 1);
    EXPECT_EQ(1 + stepsUntil([&] { return !bolt; }), 10);
  }
}

TEST_F(Weapons, TheBulletParentOnlyMarksTheDecorItLiesOn) {
  auto& deco = instance_create<obj_par_shootableDeco>(600, 200);
  const Target& target = targetAt(600);
  const Handle<Instance> nail = spawn("obj_fx_bullet_nail", 600, 200);
  step(120);
  // Being hit and being broken are separate flags, and the nail sets just the first.
  EXPECT_TRUE(deco.hit);
  EXPECT_FALSE(deco.broke || target.gotHit);
  EXPECT_EQ(std::pair(nail->x, nail->y), std::pair(600.0F, 200.0F));
}

TEST_F(Weapons, OneDroneIsOutUntilItIsCaught) {
  restartWith(drone);
  play("press MouseLeft; step 35");
  EXPECT_EQ(global.fireCount, 1) << "though it has reloaded";
  ASSERT_GT(stepsUntil([] { return player().droneHome; }), 0);
  EXPECT_TRUE(audio_is_playing(snd_ixla_shot_drone_catch));
  // The trigger has been held all along, which is why the next drone leaves in the step after the
  // catch.
  play("expect obj_fx_bulletDrone 0; step 1; expect obj_fx_bulletDrone 1");
}

/// Its box is 8 pixels square: level, it spans 8 or 9 pixels; at 45 degrees, 11 or 12.
void expectTurnedBoxAndUprightPicture(obj_fx_bulletDrone& drone, int fewest, int most) {
  EXPECT_GE(drone.bbox().width(), fewest);
  EXPECT_LE(drone.bbox().width(), most);
  Surface picture = surface_create(room_width(), room_height());
  surface_set_target(picture);
  drone.draw();
  surface_reset_target();
  // The first two corners are the ends of the picture's top edge, which are level as long as it is
  // not turned.
  const engine::Quad& drawn = picture.texture->quads.at(0);
  EXPECT_EQ(drawn[0].y, drawn[1].y) << "its picture turned";
}

TEST_F(Weapons, TheDronesBoxTurnsWithItsHeadingAndItsPictureStaysUpright) {
  // Its throw strays by up to 5 degrees.
  for (const auto& [aimY, fewest, most] : {std::tuple(382, 8, 9), std::tuple(182, 11, 12)}) {
    SCOPED_TRACE(aimY);
    restartWith(drone);
    // From the muzzle at (400, 382), an aim at (600, 182) is 200 to the right and 200 up, which is
    // 45 degrees.
    play("aim 600 " + std::to_string(aimY));
    fire();
    auto& thrown = *instance_first<obj_fx_bulletDrone>();
    // Taken as a difference of angles because a level throw may stray to either side of 0, where 1
    // and 359 are close neighbours.
    EXPECT_NEAR(angle_difference(thrown.image_angle, thrown.direction()), 0, 1e-3);
    expectTurnedBoxAndUprightPicture(thrown, fewest, most);
  }
}

TEST_F(Weapons, PulledHomeTheDroneTurnsItsBoxTowardsThePlayer) {
  restartWith(drone);
  fire();
  auto& thrown = *instance_first<obj_fx_bulletDrone>();
  // Thrown level, then held still up and to the right of the hand, 10 pixels above the player's origin: its first
  // pull home heads down and to the left, astray by up to 4 degrees.
  thrown.x = player().x + 100;
  thrown.y = player().y - 10 - 100;
  // Once it is stopped, the first speed it shows again is the pull home.
  thrown.set_speed(0);
  ASSERT_GT(stepsUntil([&] { return thrown.speed() > 0; }), 0);
  EXPECT_NEAR(angle_difference(thrown.image_angle, 225), 0, 4 + 1e-3);
  EXPECT_NEAR(angle_difference(thrown.image_angle, thrown.direction()), 0, 1e-3);
  expectTurnedBoxAndUprightPicture(thrown, 11, 12);
}

TEST_F(Weapons, TheDroneOutlivesItsThrower) {
  restartWith(drone);
  fire();
  const Handle thrown(instance_first<obj_fx_bulletDrone>());
  play("remove obj_ixla; step 40");
  const double before = thrown->x;
  step();
  EXPECT_GT(thrown->x, before);
}

TEST_F(Weapons, AKickHurtsOnceWithinItsReachAndBreaksNoDecor) {
  const Target& atTheToe = targetAt(430);
  const Target& beyond = targetAt(431);
  const Target& behind = targetAt(360);
  const auto& deco = instance_create<obj_par_shootableDeco>(410, floorY - 16);
  play("tap E; step 30");
  EXPECT_EQ(atTheToe.damageTaken(), 5);
  EXPECT_FALSE(beyond.gotHit || behind.gotHit || deco.broke);
  // Kicks have a counter of their own and leave the one for shots at 0.
  EXPECT_EQ(global.kickHits, 1);
  EXPECT_EQ(global.hits, 0);
  // Turning around brings the target at 360 to 391 in front of the player and within the kick's
  // reach.
  play("tap A; tap E; step 30");
  EXPECT_EQ(behind.damageTaken(), 5);
}

TEST_F(Weapons, AKickOutWhenThePlayerDiesGoesOnHurtingUntilTheRoomStartsAgain) {
  const Target& target = targetAt(430);
  play("tap E; step 1");
  ASSERT_EQ(count("obj_ixla_AttHitBox"), 1);
  scr_player_hitHazard(player());
  // Each time the victim's cool-down of six steps ends, the box that was out hurts it again.
  play("step 30; expect obj_ixla_AttHitBox 1");
  // The kick itself hits once, and 30 steps hold five more cool-downs: six hits, or 30 points of
  // damage.
  EXPECT_EQ(global.kickHits, 1 + 30 / 6);
  EXPECT_EQ(target.damageTaken(), 5 * global.kickHits);
  scr_player_reSpawn(player());
  play("step 2; expect obj_ixla_AttHitBox 0");
}

TEST_F(Weapons, AVictimThatOutlastsItsHitPointsIsOneKill) {
  Target& target = targetAt(600);
  // Keeps the target in the game at no hit points, so that it can be struck again after its death
  // has been counted.
  target.destroyMe = false;
  // The first blow already takes all 100 points. The other two add to the hits but not to the
  // kills.
  for (int hit = 0; hit < 3; ++hit) scr_damageEnemy(target, fullHealth);
  EXPECT_TRUE(target.exists());
  EXPECT_EQ(global.hits, 3);
  EXPECT_EQ(global.kills, 1);
}

}  // namespace
}  // namespace ixla
