/*
 * Places single props in an arena and checks how they answer to shots, blasts, falling and the
 * player's approach. Most tests place an object as a room would, shoot it or walk towards it, then
 * compare sprites, positions and instance counts after a number of steps. Shots go straight to the
 * object's hit function, so no bullet has to reach it.
 */
#include "effects/lights.hpp"
#include "level/level_test.hpp"
#include "level/push_block.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

using Props = LevelTest;

void shoot(Instance& deco) { scr_hitShootableDeco(*deco.as<obj_par_shootableDeco>()); }

TEST_F(Props, EveryHazardTileKillsOnce) {
  for (const std::string kind :
       {"cor_raw_1x1", "cor_raw_2x1", "cor_raw_1x2", "spikes", "spikeSaw", "acid", "acidFall"}) {
    arena();
    // Out of the player's reach at first: five steps must do no harm. Then 40 steps of walking
    // bring contact, and the retry count must still be 1 however long it lasts.
    place("obj_lvl_ent_hz_" + kind, 440, floorY - 16);
    step(5);
    EXPECT_FALSE(global.playerRespawning) << kind;
    play("press D; step 40; release D");
    EXPECT_TRUE(global.playerRespawning) << kind;
    EXPECT_EQ(global.currentRetries, 1) << kind;
  }
}

TEST_F(Props, AShotLampShowsItsLastFrameAndGivesNoMoreLight) {
  for (const std::string kind : {"city1", "sewer", "temple", "factory", "bulb", "plant", "plantTop"}) {
    // Counted before the lamp is placed, since other glows may exist. A shot lamp stays but loses
    // its glow, so the next kind starts from the same number.
    const int otherGlows = instance_number<obj_lightGlow_parent>();
    Instance& lamp = place("obj_light_" + kind, 500, 300);
    const int lastFrame = sprite_get_number(lamp.sprite_index) - 1;
    EXPECT_EQ(instance_number<obj_lightGlow_parent>(), otherGlows + 1) << kind;
    EXPECT_LT(lamp.image_index, lastFrame) << kind;
    shoot(lamp);
    EXPECT_EQ(instance_number<obj_lightGlow_parent>(), otherGlows) << kind;
    step(3);
    EXPECT_EQ(lamp.image_index, lastFrame) << kind;
  }
}

TEST_F(Props, AWeedIsCutOnceAndLosesOneLeaf) {
  constexpr int weeds = 24;
  for (int i = 0; i < weeds; ++i) {
    Instance& weed = place("obj_dec_Weed", 500 + 4 * i, floorY);
    const int height = sprite_get_height(weed.sprite_index);
    shoot(weed);
    // The second shot must neither cut the weed again nor drop another leaf, so 24 weeds leave 24
    // leaves, in front and behind together.
    shoot(weed);
    EXPECT_LT(sprite_get_height(weed.sprite_index), height);
  }
  EXPECT_EQ(count("obj_fx_Weed_FG_part") + count("obj_fx_Weed_BG_part"), weeds);
}

TEST_F(Props, ABlastReachesEntitiesFurtherThanThePlayerAndSparesOtherExplosives) {
  // The dummy stands exactly where the player does, so the barrel, 44 away, is equally far from
  // both: it hurts the dummy and spares the player. The crate is 14 from the barrel and must
  // survive, then kills the player from 30 away when shot itself.
  auto& dummy = *place("obj_actor_dummy", player().x, player().y).as<obj_par_ShootableEnt>();
  Instance& crate = place("obj_ent_crateSmall", player().x + 30, player().y);
  shoot(place("obj_ent_expBarrel", player().x + 44, player().y));
  EXPECT_EQ(dummy.myHP, -9);
  EXPECT_FALSE(global.playerRespawning);
  ASSERT_TRUE(crate.exists());
  shoot(crate);
  EXPECT_TRUE(global.playerRespawning);
}

TEST_F(Props, TheDummyWobblesAtAHitAndStaysWhereItHangs) {
  // Held by a handle, which can be tested after the hit to see that the dummy still exists.
  const Handle dummy = place("obj_actor_dummy", 500, 200);
  hurt(*dummy, 100);
  step();
  ASSERT_TRUE(dummy);
  EXPECT_EQ(dummy->sprite_index, spr_actor_dummy_wobble);
  EXPECT_GT(stepsUntil([&] { return dummy->sprite_index == spr_actor_dummy; }), 0);
  EXPECT_EQ(dummy->y, 200);
}

TEST_F(Props, ACratesCoinsComeToRestOnTheFloor) {
  place("obj_par_Crate", 500, 340).instance_destroy();
  step(120);
  EXPECT_GE(count("obj_ent_coin"), 4);
  EXPECT_LE(count("obj_ent_coin"), 8);
  // The bottom of the box is the last pixel row inside it, so a coin at rest ends one above the
  // floor.
  for (const Instance& coin : all("obj_ent_coin")) EXPECT_EQ(coin.bbox().bottom, floorY - 1);
}

TEST_F(Props, ThePushBlockRaisesDustOnlyWhenItLands) {
  // This block already lies on the floor. Dust from it would come too early or add to the eight
  // puffs of the falling one.
  instance_create<obj_sol_PushBlock>(600, floorY - 32);
  const auto& falling = instance_create<obj_sol_PushBlock>(500, 100);
  stepsUntilThereIs("obj_fx_Dust");
  EXPECT_EQ(count("obj_fx_Dust"), 8);
  EXPECT_EQ(falling.y, floorY - 32);
}

TEST_F(Props, PostersAndCoralsWaitForThePlayer) {
  place("obj_lvl_static_wallPromo_Weapon", 500, floorY - 96);
  const Instance& coral = place("obj_lvl_deco_Coral", 520, floorY);
  // The player stands still, so time alone must neither remove the overlay nor open the coral.
  step(200);
  EXPECT_EQ(count("obj_lvl_static_wallPromo_tov_overlay"), 1);
  EXPECT_EQ(coral.image_index, 0);
  play("press D; step 200");
  EXPECT_EQ(count("obj_lvl_static_wallPromo_tov_overlay"), 0);
  EXPECT_EQ(coral.image_index, 5);
}

TEST_F(Props, TheFishWaitsThreeSecondsAndSwimsOutOfTheRoom) {
  const Instance& fish = place("obj_npc_bigFish", 100, 200);
  // At 60 steps a second, 180 steps are the three seconds of waiting.
  EXPECT_EQ(stepsUntil([&] { return fish.x < 100; }), 180);
  step(150);
  EXPECT_EQ(count("obj_npc_bigFish"), 0);
}

TEST_F(Props, CloudsKeepComingInTheJetLevelAndDoNotPileUp) {
  // The room is cleared first, so the clouds counted have come since. The upper bound shows that
  // old ones are removed.
  play("room jl_0_0; clear; step 600");
  for (const char* cloud : {"obj_jl_lvl_deco_cloudL", "obj_jl_lvl_deco_cloudM"}) {
    EXPECT_GT(count(cloud), 0);
    EXPECT_LT(count(cloud), 12);
  }
}

}  // namespace
}  // namespace ixla
