#include "core/global_display.hpp"

#include "core/camera.hpp"
#include "core/global.hpp"
#include "core/global_input.hpp"
#include "effects/lights.hpp"
#include "player/ixla.hpp"
#include "player/mech.hpp"

namespace ixla {
namespace {

/// The view's centre lies one part in this many of the way from the player to the pointer.
constexpr double viewdist = 4;
/// How far the right stick moves it, in pixels, without and with the left shoulder button.
constexpr double stickReach = 20;
constexpr double stickReachHeld = 110;
constexpr double easing = 0.4;
constexpr double vignetteAlpha = 0.45;
constexpr double distortionPerAberration = 5;

constexpr ShaderInput cAStr = shader_get_uniform(shd_chromatic, "aberrationStrength");
constexpr ShaderInput tex_overlay = shader_get_sampler_index(shaderOverlay, "texOverlay");

/// The mech is the runner in another body, and a room long enough to walk it through must keep it in sight.
const Instance* playerToFollow() {
  if (const auto* onFoot = instance_first<obj_ixla>()) return onFoot;
  return instance_first<obj_ixla_mech>();
}

void placeShakenView(double x, double y) {
  const auto shaken = [](double place) { return round(place + random(global.shake) - global.shake / 2); };
  view_xview = clamp(shaken(x), 0, room_width() - view_wview);
  view_yview = clamp(shaken(y), 0, room_height() - view_hview);
}

/// Dies down fast while it is strong, then by one a step. Tells whether anything was left of it.
bool decay(double& strength) {
  if (is_above(strength, 10)) strength *= 0.8;
  const bool wasLeft = is_above(strength, 0);
  strength = wasLeft ? strength - 1 : 0;
  return wasLeft;
}

const ObjectTypes<obj_GlobalDisplay> types;

}  // namespace

void obj_GlobalDisplay::create() {
  display_set_gui_size(guiWidth, guiHeight);
  set_notice_font(fnt_pp2s);
  application_surface_draw_enable(false);
  global.shake = global.disVis = 0;
  surf_cam = surface_create(2 * guiWidth, 2 * guiHeight);
}

void obj_GlobalDisplay::step() {
  if (viewFollow) {
    if (const Instance* player = playerToFollow()) lookAheadOf(*player);
    viewx2 -= (viewx2 - viewx) * easing;
    viewy2 -= (viewy2 - viewy) * easing;
    placeShakenView(viewx2, viewy2);
  } else {
    placeShakenView(view_xview, view_yview);
  }
  decay(global.disVis);
  if (decay(global.shake)) global.disVis = global.shake;
}

void obj_GlobalDisplay::lookAheadOf(const Instance& player) {
  const Point centred = viewAround(player);
  if (globalInput().gp_active) {
    const double reach = gamepad_button_check(gp_shoulderl) ? stickReachHeld : stickReach;
    viewx = round(centred.x + gamepad_axis_value(gp_axisrh) * reach);
    viewy = round(centred.y + gamepad_axis_value(gp_axisrv) * reach);
  } else {
    viewx = round(centred.x * (viewdist - 1) + (mouse_x() - view_wview / 2)) / viewdist;
    viewy = round(centred.y * (viewdist - 1) + (mouse_y() - view_hview / 2)) / viewdist;
  }
}

void obj_GlobalDisplay::drawGui() {
  const double aberration = round(global.disVis / distortionPerAberration);
  // Without aberration, the way through a second surface would change nothing.
  if (aberration == 0) return composeFrame(0.5);
  surface_set_target(surf_cam);
  composeFrame(1);
  surface_reset_target();
  shader_set(shd_chromatic);
  shader_set_uniform_f(cAStr, aberration);
  draw_surface_ext(surf_cam, 0, 0, 0.5, 0.5, 0, c_white, 1);
  shader_reset();
}

void obj_GlobalDisplay::composeFrame(double scale) const {
  const auto* lights = instance_first<obj_fx_LMan>();
  if (overlayActive && lights) {
    texture_set_stage(tex_overlay, lights->lightTexture());
    shader_set(shaderOverlay);
  }
  draw_surface_ext(application_surface(), 0, 0, scale, scale, 0, c_white, 1);
  shader_reset();
  draw_sprite_ext(spr_uiFX_vinL, 0, 0, 0, scale, scale, 0, c_white, vignetteAlpha);
}

}  // namespace ixla
