/*
 * Answers questions about the current room from the world and its plan, and passes changes of room
 * on to the world as requests.
 */
#include "platform/runtime/room.hpp"

#include "platform/runtime/world.hpp"

namespace ixla {

using engine::World;

Room room() { return World::current().room(); }
int room_width() { return World::current().plan().width; }
int room_height() { return World::current().plan().height; }
int room_speed() { return World::current().plan().speed; }
bool view_enabled() { return World::current().plan().view.has_value(); }

void room_goto(Room target) { World::current().request_room(target); }
void room_goto_next() { room_goto({room().index + 1}); }
// Asks for the same index again, so a restart takes the same route as any other change.
void room_restart() { room_goto(room()); }
void game_end() { World::current().request_end(); }

}  // namespace ixla
