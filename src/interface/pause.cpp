/*
 * Freezes the room by deactivating its instances, and draws a screenshot in their place until the
 * overlay is destroyed. Creation and onDestroy are a pair: what one changes in the view, the
 * instances and the surface drawing, the other undoes.
 */
#include "interface/pause.hpp"

#include "core/global_display.hpp"
#include "core/global_input.hpp"
#include "effects/lights.hpp"
#include "interface/pen.hpp"
#include "interface/run_flow.hpp"

namespace ixla {
namespace {

enum Row { resume, restart, mainMenu };

void scr_ui_menu_Pause_submit(obj_ui_Pause& overlay) {
  // Destroyed first, since onDestroy is what reactivates the instances that a restart or a return
  // to the menu then dismantles. The menu is still read afterwards.
  overlay.instance_destroy();
  if (overlay.menu.spos == resume) resumePlay();
  if (overlay.menu.spos == restart) scr_ui_menu_restartCurrentStage();
  if (overlay.menu.spos == mainMenu) scr_ui_menu_returnToMain();
}

const ObjectTypes<obj_ui_Pause> types;

}  // namespace

void obj_ui_Pause::create() {
  Parent::create();
  suspendPlay();
  application_surface_draw_enable(true);
  screenShot = sprite_create_from_surface(application_surface());
  viewTilt = std::exchange(view_angle, 0);
  instance_deactivate_all(*this);
  // These three stay awake; the menu reads its keys through obj_GlobalInput.
  instance_activate_object<obj_GlobalInput>();
  instance_activate_object<obj_GlobalDisplay>();
  instance_activate_object<obj_fx_LMan>();
}

void obj_ui_Pause::onDestroy() {
  instance_activate_all();
  view_angle = viewTilt;
  application_surface_draw_enable(false);
}

/// The camera may still be settling, and views differ in size, so the picture is fitted to the view in every frame.
void obj_ui_Pause::draw() {
  const Sprite picture = screenShot.get();
  draw_sprite_ext(picture, 0, view_xview, view_yview, view_wview / sprite_get_width(picture),
                  view_hview / sprite_get_height(picture), 0, c_white, 1);
}

void obj_ui_Pause::drawGui() {
  dimScreen(0.5);
  drawMenu();
  drawTitle("GAME PAUSED", c_white, c_white);
  resetPen();
}

void obj_ui_Pause::submit() { scr_ui_menu_Pause_submit(*this); }

}  // namespace ixla
