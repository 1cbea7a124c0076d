/*
 * Places and sizes the engine's view through its shared view variables. scr_cameraSetZoom sets the
 * size from global.zoom, and viewCentre and viewAround read that size to convert between the
 * view's corner and its middle. The other movers ease, slide or jump the corner from there.
 */
#include "core/camera.hpp"

#include "core/global.hpp"
#include "core/maths.hpp"

namespace ixla {
namespace {

// Each call covers a share of the gap that is left, so the view slows as it nears: with 0.2, five
// calls leave about a third of it (0.8^5 = 0.33).
void easeViewTowards(const Instance& target, double share) {
  const Point centre = viewCentre();
  view_xview += (target.x - centre.x) * share;
  view_yview += (target.y - centre.y) * share;
}

}  // namespace

void scr_cameraSetZoom() {
  const int scale = global.zoom ? 1 : 2;
  view_wview = 480 * scale;
  view_hview = 270 * scale;
  view_hborder = 210 * scale;
  view_vborder = 120 * scale;
}

void toggleZoom() {
  global.zoom = !global.zoom;
  // The other functions read the view's size and not global.zoom, so the flag shows only after
  // this call.
  scr_cameraSetZoom();
}

Point viewCentre() { return {view_xview + view_wview / 2, view_yview + view_hview / 2}; }

void listenFromViewCentre() { audio_listener_position(viewCentre().x, viewCentre().y); }

// The result is not held inside the room: x = 100 in a view 480 wide gives -140.
Point viewAround(const Instance& target) { return {target.x - view_wview / 2, target.y - view_hview / 2}; }

void centreViewOn(const Instance& target) {
  view_xview = viewAround(target).x;
  view_yview = viewAround(target).y;
}

void slideViewTowards(const Instance& target, double pixels) {
  view_xview = scr_Approach(view_xview, viewAround(target).x, pixels);
  view_yview = scr_Approach(view_yview, viewAround(target).y, pixels);
}

void scr_cameraJumpToMe(const Instance& self) {
  view_xview = self.x;
  view_yview = self.y;
}

void scr_cameraMovement(const Instance& self) { easeViewTowards(self, 0.2); }

void scr_cameraMoveToMe(const Instance& self) { easeViewTowards(self, 0.1); }

void scr_cameraMakeSmooth() {
  view_hspeed = 3;
  view_vspeed = 2;
}

// The camera carries its place from room to room, so a change asks nothing of it.
void scr_changeRoom() {}

}  // namespace ixla
