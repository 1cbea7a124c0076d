#include "core/maths.hpp"
#include "core/skew.hpp"
#include "effects/leaves.hpp"
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

/// Whether a weed grows in front of the player or behind the ground, and the leaf that a cut tears from it.
struct WeedBed {
  float depth;
  const ObjectType& leaf;
  double lowestLeaf;
  double highestLeaf;
};

constexpr WeedBed foreground{20, object_type<obj_fx_Weed_FG_part>, 2, 6};
constexpr WeedBed background{58, object_type<obj_fx_Weed_BG_part>, 3, 9};

struct WeedLook {
  Sprite whole;
  Sprite stump;
  Sprite shortStump;
  const WeedBed& bed;
};

constexpr WeedLook looks[]{
    {spr_weed_FG_1, spr_weed_FG_1B, spr_weed_FG_1C, foreground},
    {spr_weed_FG_2, spr_weed_FG_2B, spr_weed_FG_2C, foreground},
    {spr_weed_BG_1, spr_weed_BG_1B, spr_weed_BG_1C, background},
    {spr_weed_BG_2, spr_weed_BG_2B, spr_weed_BG_2C, background},
};

void scr_GrassCut(Instance& weed, const WeedLook& look) {
  weed.sprite_index = choose({look.stump, look.stump, look.shortStump});
  instance_create(weed.x, weed.y - random_range(look.bed.lowestLeaf, look.bed.highestLeaf), look.bed.leaf);
}

/// Leans in gusts of wind. A shot cuts it down to a stump, which whips aside and sways on.
class obj_par_Weed : public Object<obj_par_Weed, obj_par_shootableDeco> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_Weed", .sprite = spr_core, .depth = 20};

  void create() override {
    image_speed = 0;
    skewmax = random_range(0, 2);
  }
  void endStep() override {
    xskew = scr_Approach(xskew, xset, swaySpeed);
    xset = std::min(xset + swaySpeed, skewmax);
    if (--delay > 0) return;
    skewmax = random_range(1, 4);
    delay = 8;
  }
  void draw() override { scr_DrawSpriteSkew(*this, sprite_index, image_index, x, y, xskew, 0); }

 protected:
  const WeedLook* look = &looks[0];

 private:
  static constexpr double swaySpeed = 0.5;

  void onShot() override {
    hit = false;
    scr_GrassCut(*this, *look);
    xskew = round(random_range(2, 4));
    xskew *= choose({-1, 1});
  }

  double xskew = 0;    ///< How far the tip stands to the right of the root.
  double xset = 0;     ///< The lean it is easing towards.
  double skewmax = 0;  ///< The strength of the gust.
  int delay = 16;      ///< Steps until the next gust.
};

struct obj_dec_Weed : Object<obj_dec_Weed, obj_par_Weed> {
  static constexpr ObjectInfo info{.name = "obj_dec_Weed", .sprite = spr_weed_FG_1, .depth = 20};

  void create() override {
    Parent::create();
    look = &looks[irandom_range(0, std::ssize(looks) - 1)];
    sprite_index = look->whole;
    depth = look->bed.depth;
  }
};

const ObjectTypes<obj_par_Weed, obj_dec_Weed> types;

}  // namespace
}  // namespace ixla
