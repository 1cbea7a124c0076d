/*
 * Shows an idle figure that opens one talk box on first contact with the player, pauses the game
 * for it and grants an achievement.
 */
#include "core/animation.hpp"
#include "core/debug.hpp"
#include "core/scores.hpp"
#include "interface/talk_box.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// The one friendly face. He speaks once a visit, when the player first touches him.
class obj_npc_rufus : public Object<obj_npc_rufus> {
 public:
  static constexpr ObjectInfo info{.name = "obj_npc_rufus", .sprite = spr_npc_rufus_idle, .depth = 41};

  void create() override {
    facing = choose({-1, 1});
    image_speed = 0.25F;
  }
  void step() override {
    // The flag belongs to the instance, so a newly created one speaks again. Testing it first also
    // spares the collision check once he has spoken.
    if (hasSpoken || !place_meeting<obj_ixla>(x, y)) return;
    hasSpoken = true;
    auto& talk = instance_create<obj_ui_ingameTalk>(0, 0);
    talk.select(obj_ui_ingameTalk::Topic::rufus);
    talk.pauseGame = true;
    scr_steam_setAch("ACH_NOTALONE_2_4");
  }
  void draw() override {
    drawFacing(*this, facing);
    drawDebugBox(bbox());
  }

 private:
  bool hasSpoken = false;
  int facing = 1;
};

const ObjectTypes<obj_npc_rufus> types;

}  // namespace
}  // namespace ixla
