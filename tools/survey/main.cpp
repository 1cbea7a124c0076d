/*
 * Enters a room, lets it settle, and then moves the view over it in steps of one picture, copying
 * a photograph of each stop into an image as large as the room.
 */
#include "core/camera.hpp"
#include "core/global.hpp"
#include "core/global_display.hpp"
#include "effects/screen_fades.hpp"
#include "platform/graphics/image.hpp"
#include "session/program.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"

namespace ixla {
namespace {

constexpr const char* usage =
    "ROOM FILE.png\n"
    "Draws a whole room into one picture, a wide view at a time.\n";

/// Long enough for the room to fade in.
constexpr int settlingSteps = 45;

// Starts inside the part when it hangs over the left or top edge: with left at -20, copying begins
// at its column 20.
void copyInto(engine::Image& whole, const engine::Image& part, int left, int top) {
  for (int y = std::max(0, -top); y < part.height; ++y) {
    for (int x = std::max(0, -left); x < part.width; ++x) whole.at(left + x, top + y) = part.at(x, y);
  }
}

engine::Image survey(Session& session) {
  instance_destroy_all<obj_fx_blackOutBG>();
  set_cursor_sprite({});
  // With nothing to follow, the view is not drawn back to an object.
  view_object = nullptr;
  global.zoom = false;
  global.playerLocked = true;
  scr_cameraSetZoom();
  session.step(settlingSteps);
  globalDisplay().viewFollow = false;

  engine::Image whole(room_width(), room_height());
  bool viewMoved = false;
  for (int top = 0; top < whole.height; top += engine::picture_height) {
    for (int left = 0; left < whole.width; left += engine::picture_width) {
      view_xview = left;
      view_yview = top;
      // Cleared before every shot, as a shaken view would spoil the joins.
      global.shake = global.disVis = 0;
      session.step();
      // The view is read back after the step, because the game may have changed it. If a stop at
      // 640 is held back to 360, the photograph belongs at 360 and overlaps the one before.
      viewMoved = viewMoved || round(view_xview) != 0 || round(view_yview) != 0;
      copyInto(whole, session.photograph(), round(view_xview), round(view_yview));
    }
  }
  // A room that holds its view still, such as one whose backdrop scrolls by itself, would come out mostly blank.
  const bool isOneView = whole.width <= engine::picture_width && whole.height <= engine::picture_height;
  // A room no larger than the picture has its only stop at 0, 0, so a view that never moved is no
  // sign of trouble there.
  if (!viewMoved && !isOneView)
    throw std::runtime_error("that room holds its view still: take a shot of it with ixla-replay");
  return whole;
}

bool run(const Arguments& arguments) {
  if (arguments.size() != 2) throw WrongUsage();
  Session session;
  enterRoom(roomNamed(arguments[0]));
  // Asks about the current room, so it has to come after enterRoom.
  if (!view_enabled()) throw std::runtime_error("that room is one screen: take a shot of it with ixla-replay");
  engine::write_png(arguments[1], survey(session));
  return true;
}

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) { return ixla::runProgram(argc, argv, ixla::usage, ixla::run); }
