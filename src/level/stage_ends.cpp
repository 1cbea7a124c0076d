/*
 * Ends stages and hands out what belongs to the end. An invisible goal opens the completion screen
 * on contact, an invisible check rewards a stage without kills and changes the music, and a parked
 * mech plays a longer exit. The mech goes from boarding through loading up and a one-second idle
 * to walking, driven by its sprite, alarm 0 and two flags. Meanwhile it takes the camera over from
 * the player, and must give it back.
 */
#include "core/animation.hpp"
#include "core/camera.hpp"
#include "core/dj.hpp"
#include "core/global.hpp"
#include "core/global_display.hpp"
#include "core/scores.hpp"
#include "effects/screen_fades.hpp"
#include "interface/level_complete.hpp"
#include "player/ixla.hpp"
#include "weapons/drone.hpp"

namespace ixla {
namespace {

/// A dying player wins nothing: the death overlay is on its way.
obj_ixla* finisherAt(const Instance& goal, double x, double y) {
  return global.playerRespawning ? nullptr : goal.instance_place<obj_ixla>(x, y);
}

struct obj_lvl_ent_endLvL : Object<obj_lvl_ent_endLvL> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_endLvL", .sprite = spr_editor_LvLEnD, .depth = -10, .visible = false};

  void step() override {
    if (!finisherAt(*this, x, y)) return;
    instance_create<obj_ui_LvLComplete>(0, 0);
    // Removes the goal, or the next step of contact would open another completion screen.
    instance_destroy();
  }
};

/// Stands before the last fight of a stage, which nobody wins without a kill.
struct obj_lvl_ent_PacifistCheck : Object<obj_lvl_ent_PacifistCheck> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_PacifistCheck", .sprite = spr_editor_LvLEnD, .depth = -10, .visible = false};

  void step() override {
    if (!place_meeting<obj_ixla>(x, y)) return;
    // Stage 2 has its own achievement, and any other stage number gets the second one. The music
    // below changes whatever the kill count.
    if (global.kills == 0) scr_steam_setAch(global.currentlvl == 2 ? "ACH_PACIFIST_S02_2_8" : "ACH_PACIFIST_S03_2_9");
    scr_dj_fadeToTrack(music_crazySuckLing);
    instance_destroy();
  }
};

/// A parked mech. The player boards it from the left, and it powers up and walks off with the stage.
class obj_npc_mechWalk : public Object<obj_npc_mechWalk> {
 public:
  static constexpr ObjectInfo info{.name = "obj_npc_mechWalk", .sprite = spr_ixla_mech_inactive, .depth = 42};

  void create() override { image_speed = 0; }
  void step() override {
    if (loadedUp) walk();
    if (playerEnterTrig) return;
    // Tests the overlap as if the mech stood 64 pixels further left: at x 400 it looks from 336.
    if (auto* player = finisherAt(*this, x - boardingReach, y)) board(*player);
  }
  void animationEnd() override {
    // The idle animation ends too, and without this test each end would set the alarm anew.
    if (sprite_index != spr_ixla_mech_full_loadUp) return;
    startAnimation(*this, spr_ixla_mech_full_idleR, 0.3);
    alarm[0] = room_speed();
  }
  void alarm0() override {
    loadedUp = true;
    instance_create<obj_ui_LvLComplete>(0, 0);
    startAnimation(*this, spr_ixla_mech_full_walkR, 0.3);
    motion_set(0, 2);
  }
  // Covers leaving the room before the mech has walked out of it, which would otherwise keep
  // viewFollow off.
  void roomEnd() override { globalDisplay().viewFollow = true; }

 private:
  static constexpr double boardingReach = 64;
  static constexpr double jolt = 4;

  void board(obj_ixla& player) {
    playerEnterTrig = true;
    global.shake += jolt;
    instance_create<oFxFadeIn>(0, 0);
    globalDisplay().viewFollow = false;
    centreViewOn(*this);
    instance_destroy_all<obj_fx_bulletDrone>();
    player.instance_destroy();
    startAnimation(*this, spr_ixla_mech_full_loadUp, 0.2);
  }

  void walk() {
    slideViewTowards(*this, 1);
    if (bbox().left > room_width()) {
      instance_destroy();
      globalDisplay().viewFollow = true;
    }
    // image_index moves in fractions, so it is floored. At 0.3 a step, 2.1, 2.4 and 2.7 all count
    // as frame 2, and each adds a jolt.
    const bool footfall = floor(image_index) == 2 || floor(image_index) == 9;
    if (footfall) global.shake += jolt;
  }

  bool playerEnterTrig = false;  ///< Boarded.
  bool loadedUp = false;         ///< Powered up and on its way.
};

const ObjectTypes<obj_lvl_ent_endLvL, obj_lvl_ent_PacifistCheck, obj_npc_mechWalk> types;

}  // namespace
}  // namespace ixla
