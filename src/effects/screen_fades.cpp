/*
 * Covers the view with colour in two ways. The black fades and the half-strength white paint a
 * rectangle over the view at each draw, while `LightFlash` makes a sprite once and takes it as its
 * own. The fades that clear the view work through `fadeAway()`; `FadeOut` instead builds up its
 * alpha and ends by leaving the room.
 */
#include "effects/screen_fades.hpp"

#include "core/camera.hpp"
#include "effects/fading.hpp"

namespace ixla {
namespace {

constexpr double blackFadeRate = 0.05;

/// By default it is large enough for the wide view.
void coverView(Colour colour, double alpha, double width = 960, double height = 540) {
  draw_set_alpha(alpha);
  draw_rectangle_colour(view_xview, view_yview, view_xview + width, view_yview + height, colour, colour, colour, colour,
                        false);
  // The draw alpha also applies to whatever is drawn next, so it is put back to full.
  draw_set_alpha(1);
}

/// Darkens the view in five steps, and then leaves the room.
class FadeOut : public Instance {
 public:
  void create() override { image_alpha = 0; }
  void drawEnd() override {
    // The alpha is tested before it is raised, so draws one to six show 0, 0.2 and so on up to 1,
    // and the sixth leaves the room under full black.
    if (at_least(image_alpha, 1)) leave();
    coverView(c_black, image_alpha, 640, 360);
    image_alpha += 0.2;
  }

 private:
  virtual void leave() const = 0;
};

class oFxRoomGoTo : public Object<oFxRoomGoTo, FadeOut> {
 public:
  static constexpr ObjectInfo info{.name = "oFxRoomGoTo", .depth = -100};

  void configure(Settings& settings) override { settings.read("target", target); }

 private:
  void leave() const override { target ? room_goto(target) : room_goto_next(); }

  Room target;
};

class oFxRoomRestart : public Object<oFxRoomRestart, FadeOut> {
 public:
  static constexpr ObjectInfo info{.name = "oFxRoomRestart", .depth = -100};

 private:
  void leave() const override { room_restart(); }
};

class obj_fx_whiteInHalf_req : public Object<obj_fx_whiteInHalf_req> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_whiteInHalf_req", .depth = -100};

  void create() override { image_alpha = 0.65F; }
  void drawEnd() override {
    coverView(c_white, image_alpha);
    fadeAway(*this, 0.025);
  }
};

struct obj_fx_whiteIn_old : Object<obj_fx_whiteIn_old, LightFlash> {
  static constexpr ObjectInfo info{.name = "obj_fx_whiteIn_old", .depth = -100};

  obj_fx_whiteIn_old() : Object(Look{.followsView = false}) {}
};

const ObjectTypes<oFxFadeIn, oFxRoomGoTo, oFxRoomRestart, obj_fx_blackOutBG, obj_fx_whiteInHalf_req, obj_fx_whiteIn,
                  obj_fx_whiteIn_old, obj_fx_redIn>
    types;

}  // namespace

void oFxFadeIn::create() { scr_cameraSetZoom(); }

void oFxFadeIn::drawEnd() {
  coverView(c_black, image_alpha);
  fadeAway(*this, blackFadeRate);
}

void obj_fx_blackOutBG::draw() {
  coverView(c_black, image_alpha);
  if (fade) fadeAway(*this, blackFadeRate);
}

void LightFlash::create() {
  Surface flashSurf = surface_create(round(view_wview), round(view_hview));
  surface_set_target(flashSurf);
  draw_rectangle_colour(0, 0, view_wview, view_hview, look.top, look.top, look.bottom, look.bottom, false);
  surface_reset_target();
  // The surface is only a canvas. The sprite made from it keeps the view's size at this moment,
  // and `spr_flash` holds it for as long as the flash lives.
  spr_flash = sprite_create_from_surface(flashSurf);
  sprite_index = spr_flash.get();
}

void LightFlash::drawEnd() {
  fadeAway(*this, look.fadeRate);
  // A flash that does not follow the view stays where it was created, so the view can move off it.
  if (!look.followsView) return;
  x = view_xview;
  y = view_yview;
}

}  // namespace ixla
