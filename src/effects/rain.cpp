/*
 * Moves and draws pools of falling drops, each a point in room coordinates that is used again
 * after it lands. `draw()` does both jobs: it works out one step of travel, passes every drop
 * through the virtual `advance()`, and then draws the whole pool in one call. A drop that has
 * landed or fallen too far goes back to `seed()`, so the size of the pool changes only in
 * `setDropCount()`. The rain stands still whenever `draw()` is not called.
 */
#include "effects/rain.hpp"

#include "world/solids.hpp"

namespace ixla {
namespace {

constexpr int usualDrops = 100;
constexpr int mostDrops = 5000;
constexpr double rain_collision_accurate_skip = 8;
constexpr bool rain_collision_precise = false;

constexpr ParticleType waterSplash{.sprite = spr_fx_rainImpact,
                                   .speed = {6, 12},
                                   .direction = {20, 160},
                                   .gravity = 0.2,
                                   .life = {2, 6},
                                   .alphaAtDeath = 0};

// `SplashingRain` keeps only a reference to this, so it must outlive every acid rain. Whatever is
// not set here stays as in `waterSplash`.
const ParticleType acidSplash = [] {
  const Colour water_col = make_color_hsv(155, 60, 80);
  ParticleType type = waterSplash;
  type.sprite = {};
  type.size = {0.01, 0.025};
  type.colourAtBirth = water_col;
  return type;
}();

Point moved(Point from, Point way, double share = 1) { return {from.x + way.x * share, from.y + way.y * share}; }

/// Falls behind the scenery and through everything, down to as far below the top of the room as its sprite is tall.
class obj_fx_rainBG : public Object<obj_fx_rainBG, Storm<Rain>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_rainBG", .sprite = spr_editor_fx_rain, .depth = 100};

  obj_fx_rainBG() : Object(spr_texture_rain) {}

  void create() override {
    Parent::create();
    // The first drops are spread over 200 pixels instead of 50, so they do not arrive in one
    // bunch. Drops that start again use the usual band.
    setDropCount(usualDrops, firstBand);
  }

 private:
  static constexpr double firstBand = 200;

  double rain_fallRange() const { return sprite_get_height(sprite_index) * image_yscale; }
  bool isSpent(Point drop) const override { return drop.y > rain_fallRange(); }
};

class obj_fx_acidRain : public Object<obj_fx_acidRain, SplashingRain> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_acidRain", .sprite = spr_editor_fx_acidRain};

  obj_fx_acidRain() : Object(spr_fx_acidDrop, acidSplash) {}

  void create() override {
    rain_direction = 270;
    setDropCount(2 * usualDrops);
  }
};

const ObjectTypes<obj_rain, obj_fx_rainBG, obj_fx_acidRain> types;

}  // namespace

// `obj_fx_rainBG` is known only in this file, so the count is made here. Acid rain has no thunder
// and is left out.
int stormCount() { return instance_number<obj_rain>() + instance_number<obj_fx_rainBG>(); }

// Growing keeps the drops that are already falling and seeds the rest; shrinking cuts drops from
// the end. The count must not be negative, as `resize()` would take it for a huge size.
void Rain::setDropCount(int count, double band) {
  while (rain_drops() < count) rain.push_back(seed(band));
  rain.resize(count);
}

Point Rain::seed(double band) const {
  const double rain_range = 16 * image_xscale;
  return {random_range(x - rain_range, x + rain_range), y - random(band)};
}

void Rain::draw() {
  const Point fall{lengthdir_x(rain_speed, rain_direction), lengthdir_y(rain_speed, rain_direction)};
  for (Point& drop : rain) advance(drop, fall);
  drawStreaks(fall);
}

void Rain::advance(Point& drop, Point fall) {
  drop = moved(drop, fall);
  if (isSpent(drop)) drop = seed();
}

void Rain::drawStreaks(Point fall) const {
  static const Colour tint = make_color_hsv(130, 42, 150);
  std::vector<Vertex> corners;
  corners.reserve(3 * rain.size());
  for (const Point drop : rain) {
    // With size 1, length 2 and a fall of 10 straight down, the foot is 5 below the drop and the
    // tip 20 above it, a streak of 25 pixels.
    const double foot = drop.y + 5 * rain_size;
    const Point tip = moved(drop, fall, -rain_length * rain_size);
    corners.push_back({drop.x - rain_size, foot, 0, 1, tint});
    corners.push_back({drop.x + rain_size, foot, 1, 1, tint});
    corners.push_back({tip.x, tip.y, 0.5, 0, tint});
  }
  draw_primitive(pr_trianglelist, tex, 0, corners);
}

bool SplashingRain::isSpent(Point drop) const { return drop.y > room_height() || isInBlock(drop); }

bool SplashingRain::isInBlock(Point place) const {
  return collision_point<obj_sol_Block>(place.x, place.y, rain_collision_precise) != nullptr;
}

void SplashingRain::advance(Point& drop, Point fall) {
  if (rain_collision_accurate) return advanceProbing(drop, fall);
  drop = moved(drop, fall);
  if (!isSpent(drop)) return;
  // A drop that left through the bottom of the room makes no splash. Otherwise the splash is
  // raised by one step's fall, back towards where the drop came in.
  if (drop.y <= room_height()) splash({drop.x, drop.y - fall.y});
  drop = seed();
}

void SplashingRain::advanceProbing(Point& drop, Point fall) {
  if (drop.y > room_height()) {
    drop = seed();
    return;
  }
  constexpr double spacing = 1 + rain_collision_accurate_skip;
  for (double ahead = 0; ahead + spacing < rain_speed; ahead += spacing) {
    const Point probe = moved(drop, fall, ahead / rain_speed);
    if (!isInBlock(probe)) continue;
    splash(probe);
    drop = seed();
    break;
  }
  drop = moved(drop, fall);
}

void SplashingRain::splash(Point place) { part_particles_create(system, place.x, place.y, p1, irandom_range(1, 3)); }

obj_rain::obj_rain() : Object(spr_texture_rain, waterSplash) {}

void obj_rain::create() {
  Parent::create();
  setDropCount(usualDrops);
}

bool rain_set_drop_count(int count) {
  if (count <= 0 || count > mostDrops) return false;
  for (auto& rain : with<obj_rain>()) rain.setDropCount(count);
  return true;
}

// The sine takes the short way round: from 350 to 10 with an amount of 1 gives about 350.34. The
// result is not wrapped at 360, and opposite directions give almost no turn.
double smooth_direction(double from, double to, double amount) { return from + std::sin(degtorad(to - from)) * amount; }

}  // namespace ixla
