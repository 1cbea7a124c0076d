/*
 * Opens the pause menu and obeys the debug keys, once a step. The pause key and the gamepad's
 * start button count alike, and global.pauseGameState blocks both. The debug keys depend on
 * global.allowDebug alone.
 */
#include "core/global_game.hpp"

#include "core/global.hpp"
#include "core/global_input.hpp"
#include "interface/level_complete.hpp"
#include "interface/menu_input.hpp"
#include "interface/pause.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

bool pressed(char letter) { return keyboard_check_pressed(key_of(letter)); }

void cycleWeapon(obj_ixla& player) {
  // The cycle runs from drone to sawGun and back to drone. A player who holds blitzGun, which
  // comes after sawGun, also goes back to drone.
  const bool startOver = player.currentWpn >= Weapon::sawGun;
  player.currentWpn = startOver ? Weapon::drone : static_cast<Weapon>(static_cast<int>(player.currentWpn) + 1);
}

void obeyDebugKeys() {
  if (pressed('R')) room_restart();
  if (pressed('O')) {
    global.debugOverlay = !global.debugOverlay;
    show_debug_overlay(global.debugOverlay);
  }
  if (pressed('P')) global.playerLocked = !global.playerLocked;
  if (pressed('I')) {
    for (auto& player : with<obj_ixla>()) cycleWeapon(player);
  }
  if (pressed('N')) instance_create<obj_ui_LvLComplete>(0, 0);
}

const ObjectTypes<obj_GlobalGame> types;

}  // namespace

void obj_GlobalGame::step() {
  // Both checks report a press only in the step in which it begins, so holding the key opens one
  // menu.
  const bool pausePressed = keyboard_check_pressed(obj_GlobalInput::kd_back) || gamepad_button_check_pressed(gp_start);
  if (pausePressed && !global.pauseGameState) {
    playMenuSound(snd_ui_button_tab);
    instance_create<obj_ui_Pause>(0, 0);
  }
  if (global.allowDebug) obeyDebugKeys();
}

}  // namespace ixla
