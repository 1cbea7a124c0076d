#include "core/debug.hpp"
#include "core/global.hpp"
#include "effects/explosions.hpp"
#include "interface/talk_box.hpp"
#include "level/fixture.hpp"

namespace ixla {
namespace {

bool allTargetsDown() { return std::ranges::count(global.mainTargetalive, true) == 0; }

/// Sinks into the floor once all three bit boxes are destroyed.
class obj_lvl_ent_doorLarge : public Object<obj_lvl_ent_doorLarge, obj_par_Solid> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_doorLarge", .sprite = spr_lvl_ent_doorLarge, .depth = 51, .solid = true};

  bool canOpen = false;

  void create() override {
    distanceToOpen = y + 80;
    canOpen = allTargetsDown();
  }
  void step() override {
    if (canOpen) y = std::min(y + 1, distanceToOpen);
  }

 private:
  float distanceToOpen = 0;  ///< Where it comes to rest.
};

/// A door that never opens.
struct obj_lvl_ent_doorBlocker : Object<obj_lvl_ent_doorBlocker, obj_par_Solid> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_doorBlocker", .sprite = spr_lvl_ent_doorLarge, .depth = 51, .solid = true};
};

/// A door in another room opens when that room is entered, so the player is only told of it.
void openPassage() {
  for (auto& door : with<obj_lvl_ent_doorLarge>()) door.canOpen = true;
  if (instance_exists<obj_lvl_ent_doorLarge>()) return;
  auto& notice = instance_create<obj_ui_ingameTalk>(0, 0);
  notice.select(obj_ui_ingameTalk::Topic::sewerOpened);
  notice.pauseGame = false;
}

struct obj_lvl_ent_bitBoxBig_broke : Object<obj_lvl_ent_bitBoxBig_broke> {
  static constexpr ObjectInfo info{
      .name = "obj_lvl_ent_bitBoxBig_broke", .sprite = spr_lvl_ent_bitBoxBig_broke, .depth = 59};
};

/// One of the city's three targets. Once destroyed, it stays a wreck for the rest of the stage.
class obj_lvl_ent_bitBoxBig : public Object<obj_lvl_ent_bitBoxBig, Fixture> {
 public:
  static constexpr ObjectInfo info{.name = "obj_lvl_ent_bitBoxBig", .sprite = spr_lvl_ent_bitBoxBig, .depth = 59};

  void create() override {
    bloodType = MECH_M;
    isDeco = true;
    myHP = 15;
    image_speed = 0;
  }
  void configure(Settings& settings) override { settings.read("targetID", targetID, 0, totalTargets - 1); }
  void step() override {
    bool& alive = global.mainTargetalive[targetID];
    if (alive && at_most(myHP, 0)) {
      alive = false;
      instance_create<obj_fx_xplosionBig>(x, y);
      if (allTargetsDown()) openPassage();
    }
    if (!alive) instance_destroy();
  }
  void draw() override {
    draw_sprite(sprite_index, damageFrame(), x, y);
    drawDebugBox(bbox());
  }
  void onDestroy() override { instance_create<obj_lvl_ent_bitBoxBig_broke>(x, y); }

 private:
  int damageFrame() const {
    if (at_most(myHP, 0) || is_above(myHP, 25)) return 0;
    return is_above(myHP, 10) ? 1 : 2;
  }

  int targetID = 0;
};

const ObjectTypes<obj_lvl_ent_doorLarge, obj_lvl_ent_doorBlocker, obj_lvl_ent_bitBoxBig, obj_lvl_ent_bitBoxBig_broke>
    types;

}  // namespace
}  // namespace ixla
