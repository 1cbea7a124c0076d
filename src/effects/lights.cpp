/*
 * Paints the light map on a surface of its own. An alarm moves the clouds along, and draw() lays
 * them down and adds each glow at its place in the view.
 */
#include "effects/lights.hpp"

#include "core/global.hpp"

namespace ixla {
namespace {

constexpr double cloudSpdX = -1;
constexpr double cloudSpdY = 0.5;

const ObjectTypes<obj_lightGlow_parent, obj_fx_LMan> types;

}  // namespace

void obj_fx_LMan::create() {
  zoomed = global.zoom;
  // At 60 steps a second this is 3 steps, so the clouds move 20 times a second: 20 pixels left and
  // 10 down.
  cloudSpd = room_speed() * 0.05;
  alarm[0] = cloudSpd;
}

void obj_fx_LMan::alarm0() {
  cloudPosX += cloudSpdX;
  cloudPosY += cloudSpdY;
  alarm[0] = cloudSpd;
}

void obj_fx_LMan::draw() {
  // Some rooms keep the wide view whatever the zoom setting is.
  const double scaleFac = view_enabled() ? surf_lights.width / view_wview : zoomed ? 2 : 1;
  // If the scale is 2, a glow 100 pixels from the view's left edge lands at 200 on the map.
  const auto mapX = [&](double roomX) { return (roomX - view_xview) * scaleFac; };
  const auto mapY = [&](double roomY) { return (roomY - view_yview) * scaleFac; };
  const double size = 2 * scaleFac;

  surface_set_target(surf_lights);
  texture_set_interpolation(true);
  draw_background_tiled_ext(bg_clouds01, mapX(cloudPosX), mapY(cloudPosY), size, size, c_white, 1);
  // The clouds are the base, so they go down before adding begins; overlapping glows then brighten
  // each other.
  draw_set_blend_mode(bm_add);
  for (const auto& glow : with<obj_lightGlow_parent>()) {
    draw_sprite_ext(glow.sprite_index, glow.image_index, mapX(glow.x), mapY(glow.y), size, size, 0, c_white,
                    glow.image_alpha);
  }
  draw_set_blend_mode(bm_normal);
  texture_set_interpolation(false);
  surface_reset_target();
}

}  // namespace ixla
