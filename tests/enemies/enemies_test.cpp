/*
 * Checks enemies one kind at a time: whether they kill, how often they attack, what they see, how
 * they move, and what it takes to kill them. Many tests run a table of cases, calling startOver
 * between them so that no walls, shots or dead player carry over. The layout built from wall and
 * ground decides what an enemy can see or reach, so coordinates are part of each check. The
 * waiting helpers return a step count, or -1 when nothing happened in time, and a test that
 * expects nothing to happen asks for that -1.
 */
#include <algorithm>
#include <ranges>
#include <vector>

#include "support/game_test.hpp"
#include "weapons/firing.hpp"

namespace ixla {
namespace {

using Enemies = ArenaTest;

// Two walls pen the player in with the enemy. Angle 270 points a trap down from above.
TEST_F(Enemies, EachKillsAPlayerThatStandsStill) {
  struct Case {
    const char* enemy;
    Point at;
    float angle = 0;
  };
  for (const auto& [enemy, at, angle] : std::initializer_list<Case>{
           {"obj_enemy_jellyHive", {400, 330}},
           {"obj_enemy_smallBlobHive", {450, 384}},
           {"obj_enemy_mediumBlobHive_BG", {450, 360}},
           {"obj_enemy_droneDispenser", {560, 300}},
           {"obj_enemy_DispTurret", {560, 300}},
           {"obj_enemy_mMech", {560, 368}},
           {"obj_enemy_lMech", {560, 380}},
           {"obj_enemy_Lazer", {400, 200}, 270},
           {"obj_enemy_spittah", {400, 200}},
           {"obj_enemy_grabCrab", {400, 200}, 270},
           {"obj_enemy_grabCrab", {340, 390}},
           {"obj_enemy_bubblePlant", {392, 400}},
           {"obj_enemy_kadaver", {408, 399}},  // From further off, a slow one halts short and slaps the air.
           {"obj_enemy_batatat", {420, 380}},
           {"obj_enemy_hoverMine", {540, 300}},
           {"obj_enemy_hoverBlob", {560, 300}},
           {"obj_enemy_largeHiveSpawn", {560, 300}},
       }) {
    startOver();
    wall(304);
    wall(608);
    spawn(enemy, at.x, at.y).image_angle = angle;
    // More than 1 rules out both -1, for a player who survived, and a death in the very first
    // step.
    EXPECT_GT(stepsUntilDeath(1200), 1) << enemy;
  }
}

// The bounds are in steps from one attack to the next, so the first attack only starts the clock.
TEST_F(Enemies, AttacksComeInTheirNumbersAndOnTheirRhythm) {
  struct Case {
    const char* enemy;
    const char* attack;
    int atOnce;
    int fewestSteps;
    int mostSteps;
  };
  for (const auto& [enemy, attack, atOnce, fewestSteps, mostSteps] : std::initializer_list<Case>{
           {"obj_enemy_spittah", "obj_fx_hazardSpit", 1, 90, 151},
           {"obj_enemy_bubblePlant", "obj_fx_hazardBubbles", 5, 210, 271},
           {"obj_enemy_mediumBlobHive_center", "obj_enemy_mBlob", 1, 96, 146},
           {"obj_enemy_droneDispenser", "obj_enemy_DispDrone", 3, 240, 482},
           {"obj_enemy_DispTurret", "obj_fx_turretRox", 1, 48, 73},
           {"obj_enemy_mMech", "obj_enemy_mMech_Prox", 1, 120, 150},
       }) {
    SCOPED_TRACE(enemy);
    startOver();
    spawn(enemy, 560, 280);
    ASSERT_NE(stepsUntilThereIs(attack), -1);
    EXPECT_EQ(count(attack), atOnce);
    // stepsUntilThereIs looks for a living instance, so an attack left over from the first round
    // would end the second wait at once.
    play(std::string("remove ") + attack);
    const int pause = stepsUntilThereIs(attack);
    EXPECT_GE(pause, fewestSteps);
    EXPECT_LE(pause, mostSteps);
  }
}

TEST_F(Enemies, SpawnersDoNotCountTheirLivingBrood) {
  struct Case {
    const char* spawner;
    const char* brood;
    int atOnce;
  };
  for (const auto& [spawner, brood, atOnce] : std::initializer_list<Case>{
           {"obj_enemy_droneDispenser", "obj_enemy_DispDrone", 3},
           {"obj_enemy_mediumBlobHive_center", "obj_enemy_mBlob", 1},
           {"obj_enemy_largeHiveCenter", "obj_enemy_largeHiveSpawn", 1},
       }) {
    SCOPED_TRACE(spawner);
    startOver();
    wall(304);
    wall(608);
    spawn(spawner, 450, 300);
    // Where the player was last seen still draws the spawners, but nothing can reach it and end.
    play("remove obj_ixla");
    // Three full rounds must be alive together, so nine drones for the dispenser. A spawner that
    // waited for its earlier brood to die would never get there.
    EXPECT_NE(stepsUntil([&, brood = brood, atOnce = atOnce] { return count(brood) == 3 * atOnce; }, 1500), -1);
  }
}

TEST_F(Enemies, BlocksStopSpitAndWaves) {
  // The slab hangs between the spittah and the player, and the wall stands between the large mech
  // and the player.
  ground(368, 304, 432, 320);
  wall(464);
  spawn("obj_enemy_spittah", 400, 200);
  spawn("obj_enemy_lMech", 560, 380);
  // Waits for a wave to exist, so that the player's survival is not due to a mech that never
  // fired.
  EXPECT_NE(stepsUntilThereIs("obj_enemy_mMech_Wav"), -1);
  EXPECT_EQ(stepsUntilDeath(), -1);
}

TEST_F(Enemies, EachTakesItsHitPointsAndLeavesItsRemains) {
  struct Case {
    const char* enemy;
    int hitPoints;
    const char* remains;
    int pieces;
  };
  for (const auto& [enemy, hitPoints, remains, pieces] : std::initializer_list<Case>{
           {"obj_enemy_jellyHiveEgg", 5, "obj_fx_bloodDropG", 8},
           {"obj_enemy_jellyHiveSpawn", 3, "obj_fx_bloodDropG", 8},
           {"obj_enemy_smallBlobSpawn", 1, "obj_deathSparkDisk_enS", 1},
           {"obj_enemy_mediumBlobHive_center", 25, "obj_deathSparkDisk_enM", 1},
           {"obj_enemy_mBlob", 1, "obj_fx_bloodDrop", 4},
           {"obj_enemy_droneDispenser", 25, "obj_enemy_Disp_Broke", 1},
           {"obj_enemy_DispDrone", 1, "obj_fx_bloodDropB", 8},
           {"obj_enemy_DispTurret", 25, "obj_enemy_Disp_Broke", 1},
           {"obj_enemy_mMech", 32, "obj_enemy_mMech_broke", 1},
           {"obj_enemy_lMech", 32, "obj_fx_bloodDropB", 12},
           {"obj_enemy_spittah", 3, "obj_fx_bloodDrop", 10},
           {"obj_enemy_grabCrab", 3, "obj_fx_bloodDrop", 10},
           {"obj_enemy_snail", 1, "obj_fx_bloodDropG", 4},
           {"obj_enemy_kadaver", 8, "obj_fx_bloodDrop", 20},
           {"obj_enemy_bubblePlant", 3, "obj_fx_bloodDropG", 8},
           {"obj_enemy_batatat", 3, "obj_fx_bloodDropG", 8},
           {"obj_enemy_hoverMine", 3, "obj_fx_bloodDropB", 8},
           {"obj_enemy_hoverBlob", 3, "obj_fx_bloodDrop", 16},
           {"obj_enemy_largeHiveSpawn", 19, "obj_fx_bloodDrop", 20},
           {"obj_enemy_hoverMine_s", 1, "obj_fx_xplosionMed", 1},
       }) {
    Instance& victim = spawn(enemy, 900, 300);
    // One point short of death must leave the enemy alive, which pins the hit points from both
    // sides. An enemy with 1 hit point takes a hit of 0 here.
    hurt(victim, hitPoints - 1);
    EXPECT_TRUE(victim.exists()) << enemy;
    // Many enemies leave the same kind of remains, and those of earlier victims may still lie
    // about, so only the difference counts.
    const int before = count(remains);
    hurt(victim, 1);
    EXPECT_FALSE(victim.exists()) << enemy;
    EXPECT_EQ(count(remains) - before, pieces) << enemy;
  }
  EXPECT_EQ(count("obj_enemy_hoverMineGlow"), 0);
}

TEST_F(Enemies, EachFallsToThePlayersRailGun) {
  struct Case {
    const char* enemy;
    Point at;
    int shots;
  };
  // Each is placed where it cannot kill the player first: the mech and the turret level with the player, whom they
  // then see against no solid, and the large mech with its origin on the floor, so that its shots start in it.
  for (const auto& [enemy, at, shots] : std::initializer_list<Case>{
           {"obj_enemy_jellyHiveEgg", {600, 380}, 1},   {"obj_enemy_jellyHiveSpawn", {600, 300}, 1},
           {"obj_enemy_smallBlobSpawn", {600, 396}, 1}, {"obj_enemy_mediumBlobHive_center", {600, 370}, 1},
           {"obj_enemy_mBlob", {600, 400}, 1},          {"obj_enemy_droneDispenser", {600, 370}, 1},
           {"obj_enemy_DispDrone", {600, 300}, 1},      {"obj_enemy_DispTurret", {600, standingY}, 1},
           {"obj_enemy_mMech", {600, standingY}, 2},    {"obj_enemy_lMech", {600, floorY}, 2},
           {"obj_enemy_spittah", {600, 300}, 1},        {"obj_enemy_grabCrab", {600, 300}, 1},
           {"obj_enemy_snail", {600, 400}, 1},          {"obj_enemy_kadaver", {600, 399}, 1},
           {"obj_enemy_bubblePlant", {600, 400}, 1},    {"obj_enemy_batatat", {600, 300}, 1},
           {"obj_enemy_hoverMine", {640, 300}, 1},      {"obj_enemy_hoverBlob", {600, 300}, 1},
           {"obj_enemy_largeHiveSpawn", {600, 384}, 1}, {"obj_enemy_hoverMine_s", {700, 300}, 1},
       }) {
    SCOPED_TRACE(enemy);
    startOver();
    takeWeapon(Weapon::railGun);
    const Handle<Instance> victim = spawn(enemy, at.x, at.y);
    // The button stays down, so the gun keeps firing while the aim below follows the victim in
    // each step.
    play("press MouseLeft");
    // Just below the top of its box, so that the rail rises past it and keeps its end clear of everything.
    const auto aimAtVictim = [&] {
      if (!victim) return true;
      const Box box = victim->bbox();
      play("aim " + std::to_string((box.left + box.right) / 2) + " " + std::to_string(box.top + 2));
      return false;
    };
    EXPECT_NE(stepsUntil(aimAtVictim, 300), -1);
    // Agrees with the hit points in the test above: enemies with 25 fall to one shot, while the
    // mechs with 32 need two.
    EXPECT_EQ(global.fireCount, shots);
    EXPECT_EQ(global.kills, 1);
    EXPECT_FALSE(global.playerRespawning);
  }
}

// The wall at 304 stands behind the player as seen from the enemy, and the one at 496 stands
// between them. The enemy attacks only with the first alone: without it there is no solid behind
// the player, and with both the view is blocked.
TEST_F(Enemies, WatchersSeeThePlayerOnlyInTheOpenAndAgainstASolid) {
  struct Watcher {
    const char* enemy;
    const char* attack;
  };
  for (const auto& [enemy, attack] :
       {Watcher{"obj_enemy_DispTurret", "obj_fx_turretRox"}, Watcher{"obj_enemy_hoverBlob", "obj_fx_hazzardSmoke"},
        Watcher{"obj_enemy_mMech", "obj_enemy_mMech_Wav"}}) {
    const auto attacksBetween = [&, enemy = enemy, attack = attack](std::initializer_list<int> walls) {
      startOver();
      for (const int left : walls) wall(left);
      spawn(enemy, 600, 368);
      // The line rises towards the player, so that the floor is no background.
      play("move obj_ixla 400 350; step 1");
      // Locked in mid-air, the player stays at the height that the line of sight depends on.
      global.playerLocked = true;
      return stepsUntilThereIs(attack, 240) != -1;
    };
    EXPECT_TRUE(attacksBetween({304})) << enemy;
    EXPECT_FALSE(attacksBetween({})) << enemy;
    EXPECT_FALSE(attacksBetween({304, 496})) << enemy;
  }
}

// The block reaches from the floor up to y 304 between the flier and the player, and the flier
// starts below its top, so it has to climb over.
TEST_F(Enemies, FliersFindTheirWayRoundAWallAndBlowUpOnThePlayer) {
  for (const char* enemy : {"obj_enemy_hoverMine", "obj_enemy_DispDrone"}) {
    SCOPED_TRACE(enemy);
    startOver();
    ground(448, 304, 464, floorY);
    const Handle<Instance> flier = spawn(enemy, 520, 376);
    // get_timer counts microseconds, so the limit is 20 seconds. A flier that gets stuck ends the
    // loop there and fails the checks below.
    while (flier && get_timer() < 20e6) {
      ASSERT_FALSE(flier->collision_point<obj_par_Solid>(flier->x, flier->y, false));
      step();
    }
    EXPECT_FALSE(flier);
    EXPECT_TRUE(global.playerRespawning);
  }
}

TEST_F(Enemies, AHoverBlobThatSpotsThePlayerOverAWallFliesRoundItAndLives) {
  ground(448, 304, 464, floorY);
  // High enough to see the player over the wall.
  const Handle<Instance> blob = spawn("obj_enemy_hoverBlob", 500, 150);
  bool crossed = false;
  while (!global.playerRespawning && get_timer() < 20e6) {
    ASSERT_FALSE(blob->collision_point<obj_par_Solid>(blob->x, blob->y, false));
    // Stays true once the blob has passed the left edge of the block, even if it turns back later.
    crossed = crossed || blob->x < 448;
    step();
  }
  EXPECT_TRUE(global.playerRespawning);
  EXPECT_TRUE(crossed);
  // Unlike the mine and the drone, the blob does not spend itself on the player.
  EXPECT_TRUE(blob);
}

// The batatat, the mine and the dispenser stand at 500, 600 and 650, farther off than the 420, 540
// and 560 from which they kill in the first test.
TEST_F(Enemies, ThoseThatWaitStayPutWhileThePlayerIsOutOfRange) {
  const Instance& bat = spawn("obj_enemy_batatat", 500, standingY - 8);
  const Instance& mine = spawn("obj_enemy_hoverMine", 600, standingY - 8);
  spawn("obj_enemy_smallBlobHive", 300, standingY - 8);
  spawn("obj_enemy_droneDispenser", 650, standingY - 8);
  step(300);
  EXPECT_EQ(bat.x, 500);
  EXPECT_EQ(mine.x, 600);
  EXPECT_EQ(count("obj_enemy_smallBlobSpawn") + count("obj_enemy_DispDrone"), 0);
}

TEST_F(Enemies, AJellyHiveKeepsThreeJelliesAndReplacesTheDead) {
  // The two walls and the slab on top close the hive in, so that jellies cannot drift away.
  wall(1008);
  wall(1200);
  ground(1008, 240, 1216, 256);
  spawn("obj_enemy_jellyHive", 1100, 320);
  step(1800);
  EXPECT_EQ(count("obj_enemy_jellyHiveSpawn"), 3);
  // No egg waits beside the three jellies, so the hive has stopped laying. With no kills so far,
  // the count is not kept up by replacing losses.
  EXPECT_EQ(count("obj_enemy_jellyHiveEgg"), 0);
  EXPECT_EQ(global.kills, 0);
  // Three points are all that a jelly has, so this kills it and makes room for a new egg.
  hurt(first("obj_enemy_jellyHiveSpawn"), 3);
  EXPECT_NE(stepsUntilThereIs("obj_enemy_jellyHiveEgg", 91), -1);
}

TEST_F(Enemies, ASmallHiveLetsOutTenBlobsOnce) {
  wall(432);
  wall(560);
  const Instance& hive = spawn("obj_enemy_smallBlobHive", 480, 384);
  step(600);
  // The sprite checked next shows the hive spent, so the ten are its whole stock and not a pause
  // between batches.
  EXPECT_EQ(count("obj_enemy_smallBlobSpawn"), 10);
  EXPECT_EQ(hive.sprite_index, spr_enemy_smallBlobHive_empty);
}

TEST_F(Enemies, AWalkerThatLeavesTheRoomDiesUncounted) {
  // Starts below the floor, where nothing holds it, and so drops out of the room. It still leaves
  // a splat, but the player gets no kill for it.
  spawn("obj_enemy_mBlob", 900, 450);
  EXPECT_NE(stepsUntilThereIs("obj_fx_bloodSplat"), -1);
  EXPECT_EQ(count("obj_enemy_mBlob"), 0);
  EXPECT_EQ(global.kills, 0);
}

TEST_F(Enemies, ABlobThatHasLandedDropsOffALedgeAtOnce) {
  ground(896, 304, 976, 320);
  const Handle<Instance> blob = spawn("obj_enemy_smallBlobSpawn", 936, 280);
  // 300 is the height at which the blob rests on the platform, whose top is at 304. Still being
  // there with nothing solid one pixel lower means that it hangs past the edge.
  const auto hangsAtTheEdge = [&] { return blob->y == 300 && !blob->place_meeting<obj_par_Solid>(blob->x, 301); };
  // A new blob hangs for a third of a second; one that has landed keeps its speed and falls in its first step.
  EXPECT_EQ(stepsUntil([&] { return blob->y != 280; }), 20);
  int stepsHanging = 0;
  // Counts in each step and then tests whether the blob has sunk past the underside of the
  // platform, at 320.
  ASSERT_NE(stepsUntil([&] { return (stepsHanging += hangsAtTheEdge()), blob->y > 320; }), -1);
  EXPECT_LE(stepsHanging, 1);
}

TEST_F(Enemies, ASnailCreepsFromItsEleventhStepAndKeepsToItsPlatform) {
  ground(896, 304, 944, 320);
  const Handle<Instance> snail = spawn("obj_enemy_snail", 920, 304);
  EXPECT_EQ(stepsUntil([&] { return snail->x != 920; }), 11);
  // abs, because it may set off either way. An eighth is exact in binary, so plain equality holds.
  EXPECT_EQ(abs(snail->x - 920), 0.125);
  // At an eighth of a pixel per step, 2400 steps are 300 pixels, more than six lengths of the
  // platform, which is 48 wide. The snail must have met its edges.
  EXPECT_EQ(stepsUntil([&] { return snail->y != 304; }, 2400), -1);
}

TEST_F(Enemies, ASnailIsHarmlessButItsSporesRipen) {
  wall(368);
  wall(416);
  spawn("obj_enemy_snail", 400, floorY);
  EXPECT_EQ(stepsUntilThereIs("obj_fx_hazardShroomz"), 180);
  // The player has spent 180 steps near the snail unharmed.
  ASSERT_FALSE(global.playerRespawning);
  // Puts the player right on the spores, so that the wait below measures their ripening and not a
  // walk towards them.
  player().x = first("obj_fx_hazardShroomz").x;
  EXPECT_NEAR(stepsUntilDeath(), 70, 1);
}

TEST_F(Enemies, ChargingWalkersClimbOneBlockButNotTwo) {
  for (const char* enemy : {"obj_enemy_kadaver", "obj_enemy_largeHiveSpawn"}) {
    for (const int height : {16, 32}) {
      startOver();
      wall(304);
      wall(592);
      // A step in the walker's way, 16 or 32 high, that ends at 464 on the far side. Getting left
      // of 440 means having climbed it.
      ground(464, floorY - height, 496, floorY);
      const Handle walker = spawn(enemy, 550, 380);
      EXPECT_EQ(stepsUntil([&] { return walker->x < 440; }, 900) != -1, height == 16) << enemy << " at " << height;
    }
  }
}

TEST_F(Enemies, AHurtKadaverChargesFromAnyDistance) {
  Instance& kadaver = spawn("obj_enemy_kadaver", 1200, 399);
  // One of its 8 hit points, so it lives and is merely provoked. It stands far beyond the range at
  // which the player would draw it.
  hurt(kadaver, 1);
  step(120);
  EXPECT_LT(kadaver.x, 1130);
}

TEST_F(Enemies, APlayerThatStepsBackSurvivesAKadaversSlap) {
  const Instance& kadaver = spawn("obj_enemy_kadaver", 408, 399);
  ASSERT_NE(stepsUntil([&] { return kadaver.sprite_index == spr_enemy_kadaver_slap; }), -1);
  // Ten steps into the slap, the blow has not landed yet, so the player can still get out of its
  // way.
  step(10);
  play("move obj_ixla 300 394");
  EXPECT_EQ(stepsUntilDeath(30), -1);
}

TEST_F(Enemies, AMechOnlySlapsAPlayerThatTouchesIt) {
  const Instance& mech = spawn("obj_enemy_mMech", 410, 368);
  EXPECT_NE(stepsUntil([&] { return mech.sprite_index == spr_enemy_mMech_slap; }), -1);
  // The slap pose was seen just before, so the player survives an attack that did take place.
  EXPECT_EQ(stepsUntilDeath(), -1);
}

TEST_F(Enemies, AMechLobsAMineThatDashesAtAPlayerBelow) {
  spawn("obj_enemy_mMech", 520, 280);
  EXPECT_NE(stepsUntilThereIs("obj_enemy_mMech_Prox"), -1);
  // Counts from the moment the mine appears, so the player has over a second to react. A mine that
  // never killed would give -1 and fail as well.
  EXPECT_GT(stepsUntilDeath(), 60);
  EXPECT_EQ(count("obj_enemy_mMech_Wav"), 0);
}

TEST_F(Enemies, AMineThatMissesExplodesTwiceAndTakesItsGlowAlong) {
  // With no player to dash at, the mine runs to the end of its time.
  play("remove obj_ixla");
  spawn("obj_enemy_mMech_Prox", 900, 300);
  EXPECT_EQ(stepsUntilThereIs("obj_fx_xplosionMed"), 180);
  EXPECT_EQ(count("obj_fx_xplosionMed"), 2);
  EXPECT_EQ(count("obj_enemy_hoverMineGlow"), 0);
}

TEST_F(Enemies, TheLargeMechsShotsStartInTheFloorOfTheirRoomAndNeverLeaveIt) {
  struct Case {
    const char* shot;
    Point player;
    int life;  // The step after the one that made it in which it ends
  };
  // Level with the first mech, level with the second, and at the start of the room, well above both.
  for (const auto& [shot, player, life] : std::initializer_list<Case>{
           {"obj_enemy_mMech_Wav", {600, 304}, 1},
           {"obj_enemy_mMech_Wav", {2200, 336}, 1},
           {"obj_enemy_mMech_Prox", {80, 240}, 180},
       }) {
    SCOPED_TRACE(shot);
    play("room rm_ailab_mechwalk01; move obj_ixla_mech " + std::to_string(player.x) + " " + std::to_string(player.y));
    // One record per shot: where it was first seen, how many steps it has lasted since, and
    // whether it ever left that place.
    struct Seen {
      Handle<Instance> shot;
      Point at;
      int steps = 0;
      bool ended = false;
      bool moved = false;
    };
    std::vector<Seen> seen;
    // 400 steps leave room for a mine of 180 steps to be fired and to run out.
    for (int count = 0; count < 400; ++count) {
      step();
      for (Seen& known : std::views::filter(seen, [](const Seen& known) { return !known.ended; })) {
        ++known.steps;
        known.ended = !known.shot;
        known.moved = known.moved || (known.shot && (known.shot->x != known.at.x || known.shot->y != known.at.y));
      }
      // New shots are added after the known ones have been counted, so a shot's first counted step
      // is the one after it was made, as `life` has it.
      for (Instance& made : all(shot)) {
        if (std::ranges::none_of(seen, [&](const Seen& known) { return known.shot.get() == &made; })) {
          seen.push_back({made, {made.x, made.y}});
        }
      }
    }
    // Both mechs fire, and every shot that has ended ended where it started, at its time.
    EXPECT_GE(std::ranges::count_if(seen, &Seen::ended), 2);
    for (const Seen& known : seen) {
      EXPECT_FALSE(known.moved);
      // A shot fired late may still be alive when the watch ends; its lifetime is unknown, but it
      // must not have moved either.
      if (known.ended) {
        EXPECT_EQ(known.steps, life);
      }
    }
  }
}

TEST_F(Enemies, TrapsReachToTheFirstSolid) {
  // A trap at 100 pointing right, with a wall at 304 or nothing within its reach.
  struct Case {
    const char* trap;
    bool walled;
    int playerX;
    bool dies;
  };
  // With the wall at 304, a player at 400 stands behind it and one at 200 in front of it. At 96
  // the player's box covers columns 91 to 100, which still includes 99.
  for (const auto& [trap, walled, playerX, dies] : std::initializer_list<Case>{
           {"obj_enemy_Lazer", true, 400, false},
           {"obj_enemy_Lazer", false, 400, true},
           {"obj_enemy_grabCrab", true, 400, false},
           {"obj_enemy_grabCrab", true, 200, true},
           // With nothing to reach, a crab watches only the pixel behind it, and its hook does not leave it. The
           // player's box spans 10 columns, from 5 left of its origin: at 95 it ends on column 99, the one behind the
           // crab; at 106 it begins on column 101, the one in front.
           {"obj_enemy_grabCrab", false, 400, false},
           {"obj_enemy_grabCrab", false, 130, false},
           {"obj_enemy_grabCrab", false, 106, false},
           {"obj_enemy_grabCrab", false, 96, true},
           {"obj_enemy_grabCrab", false, 95, true},
       }) {
    SCOPED_TRACE(testing::Message() << trap << (walled ? " walled, " : " open, ") << playerX);
    startOver();
    if (walled) wall(304);
    spawn(trap, 100, 390);
    play("move obj_ixla " + std::to_string(playerX) + " " + std::to_string(standingY));
    EXPECT_EQ(stepsUntilDeath(300) != -1, dies);
  }
}

TEST_F(Enemies, ACrabWithNothingToReachPullsItsHookBackAtOnce) {
  spawn("obj_enemy_grabCrab", 100, 390);
  // Out of harm's way, the player sets it off from behind, then stands in front, where the hook strikes if it leaves
  // the crab at all.
  global.playerLocked = true;
  play("move obj_ixla 95 394; step 1");
  global.playerLocked = false;
  play("move obj_ixla 106 394");
  EXPECT_EQ(stepsUntilDeath(2), -1);
  // It is watching again.
  play("move obj_ixla 95 394");
  // Death in the very next step shows that the hook is home and the crab ready again, only two
  // steps after it struck at nothing.
  EXPECT_EQ(stepsUntilDeath(), 1);
}

TEST_F(Enemies, ALaserIsSafeToCrossBetweenItsBeams) {
  spawn("obj_enemy_Lazer", 900, 200).image_angle = 270;
  // The beam is told by the sparks where it hits, as long as some are alive.
  const auto isLit = [&] { return count("obj_fx_lazerImpact") > 0; };
  ASSERT_NE(stepsUntil(isLit), -1);
  // The sparks of a beam come at random, but hardly ever half a second apart.
  int darkSteps = 0;
  // Each lit step sets the count back to 0, so the wait ends only after 30 dark steps in a row.
  ASSERT_NE(stepsUntil([&] { return (darkSteps = isLit() ? 0 : darkSteps + 1) == 30; }), -1);
  play("move obj_ixla 900 394");
  // The player enters in the dark and has more than 10 steps to cross. The beam must still come
  // back within 120, or the result is -1.
  EXPECT_GT(stepsUntilDeath(120), 10);
}

TEST_F(Enemies, ACrabsHookIsHarmlessOnItsWayBack) {
  wall(512);
  spawn("obj_enemy_grabCrab", 200, 390);
  // The player waits high above the hook's path for 29 steps and is put into it when the hook is
  // already out.
  play("step 1; move obj_ixla 400 200; step 29; move obj_ixla 400 394");
  // The hook passes the player, comes home, and only then strikes again.
  EXPECT_GT(stepsUntilDeath(), 45);
}

TEST_F(Enemies, TheWreckedMachinesHatchOpensAndCloses) {
  const Instance& hatch = spawn("obj_enemy_boss_sorg_center", 900, 200);
  for (const Sprite pose : {spr_enemy_boss_sorg_center_open, spr_enemy_boss_sorg_center_closed}) {
    // Waits for the open pose first and then the closed one. The lower bound of 60 shows that the
    // hatch was not open from the start, and that it stays open for more than a second.
    EXPECT_GT(stepsUntil([&] { return hatch.sprite_index == pose; }, 170), 60);
  }
}

}  // namespace
}  // namespace ixla
