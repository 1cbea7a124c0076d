/*
 * Gives the level its decoration: still pictures, plants with a random look, a coral that reacts
 * to the player and a fish that swims past. The objects settle their look or timing in create(),
 * and an image_speed of 0 is what holds a picture on one frame. Only the coral looks at the
 * player; the fish runs on its alarm.
 */
#include "player/ixla.hpp"

namespace ixla {
namespace {

struct obj_lvl_static_MechRoom : Object<obj_lvl_static_MechRoom> {
  static constexpr ObjectInfo info{.name = "obj_lvl_static_MechRoom", .sprite = spr_lvl_static_MechRoom, .depth = 59};

  void create() override { image_speed = 0; }
};

struct obj_lvl_static_MechRoomSmall : Object<obj_lvl_static_MechRoomSmall> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_MechRoomSmall", .sprite = spr_lvl_static_MechRoomSmall, .depth = 59};

  void create() override { image_speed = 0; }
};

struct obj_lvl_static_tallShrooms : Object<obj_lvl_static_tallShrooms> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_static_tallShrooms", .sprite = spr_lvl_static_tallShrooms, .depth = 57};

  void create() override {
    image_speed = 0;
    // Picks one of four frames, 0 to 3, which stays because the animation is stopped.
    image_index = irandom_range(0, 3);
  }
};

struct obj_lvl_deco_JellyWeed1 : Object<obj_lvl_deco_JellyWeed1> {
  static constexpr ObjectInfo info{.name = "obj_lvl_deco_JellyWeed1", .sprite = spr_lvl_deco_jellyWeed1, .depth = 58};

  void create() override {
    image_speed = 0.15F;
    // Replaces the sprite named in info, which is just one of the four candidates.
    sprite_index =
        choose({spr_lvl_deco_jellyWeed1, spr_lvl_deco_jellyWeed2, spr_lvl_deco_jellyWeed3, spr_lvl_deco_jellyWeed4});
  }
};

/// Opens when the player brushes past, and stays open.
class obj_lvl_deco_Coral : public Object<obj_lvl_deco_Coral> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_deco_Coral", .sprite = spr_lvl_deco_coral1, .depth = 58};

  void create() override {
    image_speed = 0;
    sprite_index = choose({spr_lvl_deco_coral1, spr_lvl_deco_coral2, spr_lvl_deco_coral3, spr_lvl_deco_coral4});
  }
  void step() override {
    if (!open || !place_meeting<obj_ixla>(x, y)) return;
    image_speed = 0.25F;
    // Cleared so that further contact can't restart the animation after animationEnd() has stopped
    // it.
    open = false;
  }
  void animationEnd() override {
    image_speed = 0;
    // Pins the picture explicitly, so the coral does not fall back to its first frame when the
    // animation wraps.
    image_index = openFrame;
  }

 private:
  static constexpr int openFrame = 5;

  bool open = true;  ///< Whether it has yet to open.
};

/// Drifts by behind the level, after a wait.
struct obj_npc_bigFish : Object<obj_npc_bigFish> {
  static constexpr ObjectInfo info{.name = "obj_npc_bigFish", .sprite = spr_actor_bigFish_swim, .depth = 90};

  void create() override { alarm[0] = room_speed() * 3; }
  void alarm0() override {
    // Direction 180 is left, at one pixel a step. The motion starts three seconds in, when the
    // alarm set in create() runs out.
    motion_set(180, 1);
    image_speed = 0.1F;
  }
  void outsideRoom() override { instance_destroy(); }
};

const ObjectTypes<obj_lvl_static_MechRoom, obj_lvl_static_MechRoomSmall, obj_lvl_static_tallShrooms,
                  obj_lvl_deco_JellyWeed1, obj_lvl_deco_Coral, obj_npc_bigFish>
    types;

}  // namespace
}  // namespace ixla
