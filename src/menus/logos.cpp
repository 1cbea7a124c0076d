#include "resources/resources.hpp"

namespace ixla {
namespace {

/// The studio's emblem, which fades in and assembles itself in its own glow.
class obj_ui_Pellmoor_Logo : public Object<obj_ui_Pellmoor_Logo> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_Pellmoor_Logo", .sprite = spr_ui_plmLogo_in};

  void create() override {
    image_speed = 0.25F;
    image_alpha = 0.75F;
  }
  void step() override { image_alpha = std::min(image_alpha + 0.05F, 1.0F); }
  void draw() override {
    draw_self();
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(spr_ui_plmLogo_viol, image_index, x, y, 2, 2, 0, c_white, 0.15);
    draw_set_blend_mode(bm_normal);
  }
};

/// The studio's name. It ends the logo screen after four seconds, and no input shortens them.
class obj_ui_plmLogo : public Object<obj_ui_plmLogo> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_plmLogo", .sprite = spr_ui_plmLogo_text};

  void create() override {
    alarm[0] = room_speed() * 4;
    audio_play_sound(snd_ui_plmLogo, 1, false);
  }
  void alarm0() override { room_goto(men_Main); }
};

const ObjectTypes<obj_ui_Pellmoor_Logo, obj_ui_plmLogo> types;

}  // namespace
}  // namespace ixla
