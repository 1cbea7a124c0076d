/*
 * Puts the behaviour of the level's deadly tiles into one parent, which looks for the player in
 * each step and draws itself. The kinds below it inherit both, and differ in sprite, depth or
 * animation speed. None of them keeps any state of its own.
 */
#include "core/debug.hpp"
#include "player/death.hpp"

namespace ixla {
namespace {

/// A tile that stops nothing, and kills the player on foot at a touch.
class obj_lvl_ent_hz_cor_par : public Object<obj_lvl_ent_hz_cor_par> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_cor_par", .sprite = spr_core};

  void create() override { image_speed = 0.2F; }
  // Tests afresh in each step, so no touch has to be remembered or reset.
  void step() override { killTouchedPlayer(*this); }
  void draw() override {
    draw_self();
    // Drawn after the sprite, so that the box lies on top of it.
    drawDebugBox(bbox());
  }
};

struct obj_lvl_ent_hz_cor_raw_1x1 : Object<obj_lvl_ent_hz_cor_raw_1x1, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_cor_raw_1x1", .sprite = spr_lvl_ent_hz_cor_raw_1x1};
};

struct obj_lvl_ent_hz_cor_raw_2x1 : Object<obj_lvl_ent_hz_cor_raw_2x1, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_cor_raw_2x1", .sprite = spr_lvl_ent_hz_cor_raw_2x1};
};

struct obj_lvl_ent_hz_cor_raw_1x2 : Object<obj_lvl_ent_hz_cor_raw_1x2, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_cor_raw_1x2", .sprite = spr_lvl_ent_hz_cor_raw_1x2};
};

// Has no create() of its own, so it animates at the parent's 0.2.
struct obj_lvl_ent_hz_spikes : Object<obj_lvl_ent_hz_spikes, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_spikes", .sprite = spri_lvl_ent_hz_spikes};
};

struct obj_lvl_ent_hz_spikeSaw : Object<obj_lvl_ent_hz_spikeSaw, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_spikeSaw", .sprite = spr_lvl_ent_hz_spikeSaw};
};

struct obj_lvl_ent_hz_acid : Object<obj_lvl_ent_hz_acid, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_acid", .sprite = spr_lvl_ent_hz_acid, .depth = 40};

  // Replaces the parent's create() without calling it, so anything added there does not reach the
  // acid. It runs at half the parent's speed.
  void create() override { image_speed = 0.1F; }
};

// Shares the acid's depth but not its slower animation, as it keeps the parent's create().
struct obj_lvl_ent_hz_acidFall : Object<obj_lvl_ent_hz_acidFall, obj_lvl_ent_hz_cor_par> {
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_hz_acidFall", .sprite = spr_lvl_ent_hz_acidFall, .depth = 40};
};

const ObjectTypes<obj_lvl_ent_hz_cor_par, obj_lvl_ent_hz_cor_raw_1x1, obj_lvl_ent_hz_cor_raw_2x1,
                  obj_lvl_ent_hz_cor_raw_1x2, obj_lvl_ent_hz_spikes, obj_lvl_ent_hz_spikeSaw, obj_lvl_ent_hz_acid,
                  obj_lvl_ent_hz_acidFall>
    types;

}  // namespace
}  // namespace ixla
