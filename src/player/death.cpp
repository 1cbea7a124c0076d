/*
 * Takes a player from a fatal touch to its return at the spawn point. A hazard's overlap test
 * leads to the hit, which freezes the game, lets the body react, starts the effects and records
 * the death. The return runs through three functions that each do their part and call the next,
 * from restarting the room, through resetting the body, to moving the camera and releasing the
 * player.
 */
#include "player/death.hpp"

#include "core/camera.hpp"
#include "core/global.hpp"
#include "core/progress.hpp"
#include "effects/death_bursts.hpp"
#include "effects/screen_fades.hpp"
#include "interface/death_overlay.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

constexpr double hitStop = 100;  // milliseconds
constexpr double deathShake = 60;
/// Seconds without a shot after arriving anywhere.
constexpr double arrivalReload = 0.5;

}  // namespace

void scr_sleep(double milliseconds) { stall(milliseconds); }

void scr_player_hitHazard(Runner& player) {
  // Comes before the check below, so a locked or dying body is stopped by the touch as well.
  player.vx = player.vy = 0;
  // recordDeath sets playerRespawning, so later steps of the same contact end here and count no
  // second retry.
  if (global.playerRespawning || global.playerLocked) return;
  scr_sleep(hitStop);
  player.onFatalHit();
  instance_create<obj_fx_redIn>(0, 0);
  instance_create<obj_deathSparkDisk>(player.x, player.y);
  global.shake = deathShake;
  recordDeath();
}

bool killTouchedPlayer(const Instance& hazard) { return killPlayerAt(hazard, hazard.x, hazard.y); }

bool killPlayerAt(const Instance& hazard, double x, double y) {
  auto* player = hazard.instance_place<obj_ixla>(x, y);
  if (player) scr_player_hitHazard(*player);
  // True for an overlap even where the hit was ignored because the player was locked or dying.
  return player != nullptr;
}

Sound anyDeathSound() { return choose({snd_ixla_death_01, snd_ixla_death_02}); }

void recordDeath() {
  global.playerRespawning = true;
  global.countTime = false;
  ++global.currentRetries;
  ++global.totalRetries;
  scr_globalSave();
}

void offerRoomRestart() { instance_create<obj_ui_death>(0, 0).lvlType = obj_ui_death::LevelType::jet; }

void scr_player_reSpawn(obj_ixla& player) {
  room_restart();
  player.x = global.pSpawnX;
  player.y = global.pSpawnY;
  player.facing = global.pSpawnFacingOut;
  // While this is set, animationEnd in obj_ixla does not open the death overlay, so it must be
  // cleared for the next death.
  player.triggeredDeath = false;
  global.showHUD = true;
  scr_player_roomChangeSpawn(player);
}

void scr_player_roomChangeSpawn(obj_ixla& player) {
  player.state = Runner::IDLE;
  player.attacking = player.throwing = false;
  player.holster = player.droneHome = true;
  player.reload_timer = -arrivalReload;
  player.image_speed = 0.2F;
  scr_player_storyChangeSpawn(player);
}

void scr_player_storyChangeSpawn(const Instance& player) {
  scr_cameraJumpToMe(player);
  releasePlayer();
}

}  // namespace ixla
