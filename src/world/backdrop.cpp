#include "world/backdrop.hpp"

#include "core/global.hpp"

namespace ixla {
namespace {

/// The layer keeps its place, and never tiles downwards.
void setLayer(int layer, Background image, bool visible, bool tiled) {
  BackgroundLayer& set = background_layer[layer];
  set = {.index = image, .visible = visible, .htiled = tiled, .x = set.x, .y = set.y};
}

void showLayer(int layer, Background image, bool tiled = true) { setLayer(layer, image, true, tiled); }

void placeLayer(int layer, double x, double y) {
  background_layer[layer].x = x;
  background_layer[layer].y = y;
}

/// A layer with a divisor of 1 stands still on the screen; the larger it is, the more the layer moves with the level.
void scrollLayers(std::initializer_list<double> divisors) {
  for (int layer = 0; const double divisor : divisors) {
    placeLayer(layer, view_xview / divisor + global.bgfOffsetX[layer], view_yview / divisor + global.bgfOffsetY[layer]);
    ++layer;
  }
}

/// The jet stays where it is, and the world rushes past.
void flyOn() {
  for (int layer = 0; const int speed : {2, 3, 5, 8}) background_layer[layer++].x -= speed;
  view_xview = view_yview = 0;
}

const ObjectTypes<obj_lvldat_BGFactory> types;

}  // namespace

void obj_lvldat_BGFactory::roomStart() {
  switch (global.bgStyle) {
    case BackdropStyle::city:
      showLayer(0, bgfac_city_backdrop);
      showLayer(1, bgfac_city_moon, false);
      showLayer(2, bgfac_city_skyline);
      showLayer(3, bgfac_city_buildings_close);
      global.bgfOffsetX = {0, 240, 0, 0};
      global.bgfOffsetY = {0, 0, 220, -50};
      break;
    case BackdropStyle::cave:
      showLayer(0, bgfac_cave_backdrop);
      showLayer(1, bgfac_cave_mid);
      showLayer(2, bgfac_cave_front);
      setLayer(3, background_layer[3].index, false, false);
      global.bgfOffsetX = {0, 0, 100, 0};
      global.bgfOffsetY = {0, 50, 30, 0};
      break;
    case BackdropStyle::bossRoom:
      setLayer(0, {}, false, true);
      showLayer(1, bgfac_boss_sorg_BD, false);
      break;
    case BackdropStyle::none:
      for (int layer = 0; layer <= 4; ++layer) background_layer[layer].visible = false;
      break;
    default: break;  // The room's own layers stay.
  }
}

void obj_lvldat_BGFactory::endStep() {
  switch (global.bgStyle) {
    case BackdropStyle::city: scrollLayers({1, 1, 2, 4}); break;
    case BackdropStyle::cave: scrollLayers({2, 4, 8}); break;
    case BackdropStyle::industry: scrollLayers({1, 2, 8}); break;
    case BackdropStyle::flight: flyOn(); break;
    case BackdropStyle::sewer:
      scrollLayers({1});
      placeLayer(1, (view_xview + global.bgfOffsetX[1]) / 2, (view_yview + global.bgfOffsetY[1]) / 2);
      break;
    case BackdropStyle::opening:
      placeLayer(0, view_xview + 480, view_yview - 16);
      placeLayer(2, view_xview / 8, view_yview / 8);
      break;
    default: break;
  }
}

}  // namespace ixla
