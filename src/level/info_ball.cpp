/*
 * Lets the player pick up a text once in a run. The room gives each ball an index, which selects
 * both its text and its flag in the global list. The flags and the count outlive the ball, so a
 * ball already found removes itself when its room starts.
 */
#include "core/global.hpp"
#include "core/scores.hpp"
#include "interface/info_ball_box.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

/// A short text hidden off the main way. Once found, it stays gone for the rest of the run.
class obj_ent_infoBall : public Object<obj_ent_infoBall> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ent_infoBall", .sprite = spr_ent_infoBall, .depth = 49};

  void create() override { image_speed = 0.15F; }
  void configure(Settings& settings) override { settings.read("txtSel", txtSel, 0, totalInfoBalls - 1); }
  // Reads txtSel, so it has to run after configure().
  void roomStart() override {
    if (global.infoBallFound[txtSel]) instance_destroy();
  }
  void step() override {
    if (!place_meeting<obj_ixla>(x, y)) return;
    instance_destroy();
    // Two balls with the same index both show their text, but only the first adds to the count.
    if (!global.infoBallFound[txtSel]) countFind();
    instance_create<obj_ui_ingameInfoBallTxt>(0, 0).select(txtSel);
  }

 private:
  void countFind() const {
    global.infoBallFound[txtSel] = true;
    ++global.infoBallCount;
    show_debug_message("Info ball Number: " + string(txtSel) + " found!");
    show_debug_message("Info ball count: " + string(global.infoBallCount));
    if (global.infoBallCount < totalInfoBalls) return;
    show_debug_message("All balls found!");
    scr_steam_setAch("ACH_ALLBALLS_2_10");
  }

  int txtSel = 0;
};

const ObjectTypes<obj_ent_infoBall> types;

}  // namespace
}  // namespace ixla
