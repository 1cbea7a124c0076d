#include "weapons/hitscan.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"
#include "effects/flashes.hpp"
#include "effects/impacts.hpp"
#include "effects/particles.hpp"
#include "weapons/damage.hpp"
#include "weapons/range_finder.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

constexpr double gunRange = 512;
constexpr double nailDamage = 1;
constexpr double railDamage = 25;
/// The end of a line touches nothing that the line passes through.
constexpr double sparedTip = 10;

/// A short, straight bolt of lightning.
class obj_fx_bullet_blitz : public Object<obj_fx_bullet_blitz, Hitscan> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bullet_blitz", .sprite = spr_fx_bullet_blitz};

  obj_fx_bullet_blitz()
      : Object(Kind{.range = range_init, .fadeRate = 0.1, .impact = object_type<obj_fx_tinyImpact>, .shake = 10}) {}

  void create() override {
    Parent::create();
    image_index = irandom_range(0, 4);
    image_speed = 0;
  }

 private:
  static constexpr double range_init = 128;
  static constexpr double damage = 5;

  void strike() override { pierce(damage); }
};

const ObjectTypes<obj_fx_bulletTrail, obj_fx_railTrail, obj_fx_bullet_blitz> types;

}  // namespace

void Hitscan::create() { ++global.fireCount; }

void Hitscan::step() {
  if (hitTarget) return;
  hitTarget = true;
  range = scr_rangeFinder<obj_par_Solid>(*this, dir, range, true).value_or(range);
  strike();
  for (auto* deco : scr_collision_line_list<obj_par_shootableDeco>(*this, {x, y}, pointAt(range - sparedTip), false)) {
    scr_hitShootableDeco(*deco);
  }
  const Point end = pointAt(range);
  burstParticles(end.x, end.y, fx_sparks, 4);
  instance_create(end.x, end.y, impact);
  // After the decor, whose explosions would set a shake of their own.
  if (shake > 0) global.shake = shake;
}

void Hitscan::pierce(double damage) const {
  for (auto* victim : scr_collision_line_list<obj_par_ShootableEnt>(*this, {x, y}, pointAt(range - sparedTip), false)) {
    if (victim->exists()) scr_damageEnemy(*victim, damage);
  }
}

Point Hitscan::pointAt(double distance) const { return pointAlong({x, y}, distance, dir); }

void Hitscan::drawStretched(Sprite sprite) const {
  if (!hitTarget) return;
  // Turned to the left, the strip would lie on the other side of the muzzle's pixel.
  const int offset = dir > 90 && dir < 270 ? 1 : 0;
  draw_sprite_ext(sprite, image_index, x - offset, y - offset, 1, range / sprite_get_height(sprite), dir + 90, c_white,
                  image_alpha);
}

obj_fx_bulletTrail::obj_fx_bulletTrail()
    : Object(Kind{.range = gunRange, .fadeRate = 0.25, .impact = object_type<obj_fx_tinyImpact>}) {}

void obj_fx_bulletTrail::create() {
  Parent::create();
  instance_create<obj_fx_flashDiskS>(x, y);
  global.shake = 4;
}

void obj_fx_bulletTrail::strike() {
  const auto collision_ent = scr_rangeFinder<obj_par_ShootableEnt>(*this, dir, gunRange, false);
  if (!collision_ent) return;
  range = std::min(range, *collision_ent);
  // The range is only good to a pixel. Where a wall is nearer, this point lies inside the wall.
  const Point tip = pointAt(range + 1);
  if (auto* victim = collision_point<obj_par_ShootableEnt>(tip.x, tip.y, true)) scr_damageEnemy(*victim, nailDamage);
}

obj_fx_railTrail::obj_fx_railTrail()
    : Object(Kind{.range = gunRange, .fadeRate = 0.05, .impact = object_type<obj_fx_railImpact>}) {}

void obj_fx_railTrail::create() {
  Parent::create();
  global.shake = 11;
}

void obj_fx_railTrail::strike() { pierce(railDamage); }

void obj_fx_railTrail::draw() {
  Parent::draw();
  drawStretched(spr_fx_railTrailOver1);
}

}  // namespace ixla
