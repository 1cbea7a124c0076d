/*
 * Opens the weapon terminal with the keyboard and mouse and checks which weapon the player leaves
 * with. The fixture puts a terminal where the player stands, so W opens it without any walking.
 * While it is open, the player is locked and the game paused, and both must be undone when it
 * closes.
 */
#include "weapons/terminal.hpp"

#include "support/game_test.hpp"

namespace ixla {
namespace {

class Terminal : public ArenaTest {
 protected:
  Terminal() { play("spawn obj_ent_wpnSpawn 400 366"); }

  static bool isOpen() { return instance_exists<obj_ent_wpnSelectionUI>(); }
};

TEST_F(Terminal, ArmsThePlayerWithTheWeaponBrowsedTo) {
  play("tap W; tap Space; tap D");
  ASSERT_TRUE(isOpen()) << "keys are ignored at first";
  EXPECT_TRUE(global.playerLocked && global.pauseGameState);
  play("step 30; tap A; tap Left; tap Enter");
  EXPECT_FALSE(isOpen() || global.playerLocked || global.pauseGameState || global.switchedWeapon);
  EXPECT_EQ(player().currentWpn, Weapon::sawGun);
  play("tap MouseLeft; expect obj_fx_bulletSaw 1; expect obj_lvl_ent_wpnPickup 0");

  // W stays down, so the terminal opens in the first step in which it may.
  play("press W");
  EXPECT_EQ(stepsUntil(isOpen), 178) << "the rest of three seconds";
  play("step 30; tap D; tap Space");
  EXPECT_EQ(global.currentWeapon, Weapon::blitzGun);
  EXPECT_EQ(global.firstWeaponChoice, Weapon::sawGun);
  EXPECT_TRUE(global.switchedWeapon);
  EXPECT_EQ(global.weaponCount, 2);
}

TEST_F(Terminal, AClickSubmitsTheRowThatItMarked) {
  play("tap W; mouse 480 149; press MouseLeft; step 1");
  ASSERT_EQ(instance_first<obj_ent_wpnSelectionUI>()->menu.spos, 1) << "the line between the rows";
  // The press marks a row and the release submits it. This row closes the terminal without arming
  // the player.
  play("release MouseLeft; step 1");
  EXPECT_FALSE(isOpen() || global.playerLocked || global.touchedWeapon);

  play("step 230; tap W; mouse 480 136; tap MouseLeft");
  EXPECT_TRUE(global.touchedWeapon);
  EXPECT_NE(global.currentWeapon, Weapon::drone) << "the offer has changed by now";
}

TEST_F(Terminal, StaysShutForALockedOrDyingPlayer) {
  // Each flag is put back before the next is set, so that each has to keep the terminal shut
  // alone.
  for (bool* hold : {&global.playerLocked, &global.playerRespawning}) {
    *hold = true;
    play("tap W");
    EXPECT_FALSE(isOpen());
    *hold = false;
  }
}

}  // namespace
}  // namespace ixla
