/*
 * Runs the current room. create puts each instance into one of two owning lists and into the lists
 * of its types, and step sends the events to the movable ones in a fixed order, draws, and then
 * settles. Removals and room changes are only noted while handlers run: remove marks the instance,
 * and request_room stores the target. settle carries out both once no event is being dispatched,
 * so pointers held during a step stay valid. A pending room also stops dispatch, which cuts short
 * the rest of the step.
 */
#include "platform/runtime/world.hpp"

#include <functional>
#include <limits>

#include "platform/input/input_state.hpp"
#include "platform/online/online.hpp"
#include "platform/runtime/particles.hpp"
#include "platform/runtime/tile_cover.hpp"
#include "platform/runtime/view.hpp"

namespace ixla::engine {
namespace {

void check_outside_room(Instance& instance) {
  if (instance.is_outside_room()) instance.outsideRoom();
}

}  // namespace

World::World(std::span<const RoomPlan> rooms, RoomCode roomCode) : rooms_(rooms), roomCode_(roomCode) {}

World::~World() {
  // remove only marks, so the list being walked does not change. The sweep is needed because the
  // lists belong to the types and would otherwise keep pointers to freed instances.
  for (Instance* instance : every_object.instances) remove(*instance);
  sweep();
}

void World::request_room(Room target) {
  if (target && target.index < std::ssize(rooms_)) nextRoom_ = target;
}

Instance& World::create(const Placement& placement) {
  const ObjectInfo& info = placement.type->info;
  // The owner holds a pointer to each instance, so its address stays the same when the vector
  // grows, and the raw pointers in the other lists remain good.
  Instance& instance = *(info.fixed ? fixed_ : movable_).emplace_back(placement.type->make());
  instance.type_ = placement.type;
  instance.x = static_cast<float>(placement.x);
  instance.y = static_cast<float>(placement.y);
  instance.image_xscale = static_cast<float>(placement.xscale);
  instance.image_yscale = static_cast<float>(placement.yscale);
  instance.image_angle = static_cast<float>(placement.angle);
  instance.sprite_index = info.sprite;
  instance.mask_index = info.mask;
  instance.depth = info.depth;
  instance.visible = info.visible;

  for (const ObjectType* type = placement.type; type != nullptr; type = type->parent) {
    type->instances.push_back(&instance);
    if (!info.fixed) type->movable.push_back(&instance);
  }
  if (info.fixed) fixedGrid_.add(instance);
  if (info.fixed && info.visible) visibleFixed_.push_back(&instance);

  // Runs once the instance is in all its lists, so its own handler can already find it there. The
  // settings come after, and can overwrite what Create set.
  instance.create();
  if (!placement.settings.empty()) {
    Settings settings(placement.settings);
    instance.configure(settings);
  }
  return instance;
}

void World::remove(Instance& instance) {
  instance.state_ = Instance::State::gone;
  // Or-ed in, so that removing a movable instance later does not clear the mark left by a fixed
  // one.
  fixedGridIsStale_ |= instance.type().info.fixed;
  for (const ObjectType* type = instance.type_; type != nullptr; type = type->parent) {
    if (std::ranges::count(typesToSweep_, type) == 0) typesToSweep_.push_back(type);
  }
}

void World::set_active(Instance& instance, bool active) {
  using State = Instance::State;
  // A removed instance stays gone: its types are already waiting for the sweep, and activating it
  // must not bring it back.
  if (instance.state_ != State::gone) instance.state_ = active ? State::active : State::deactivated;
}

/// Frees the removed instances. No handler may be running.
void World::sweep() {
  const auto isGone = [](const auto& instance) { return instance->state_ == Instance::State::gone; };
  // The type lists go first, because the test reads the state through their raw pointers, which
  // would dangle once the owners below had freed the instances. visibleFixed_ is cleared before
  // fixed_ for the same reason.
  for (const ObjectType* type : std::exchange(typesToSweep_, {})) {
    std::erase_if(type->instances, isGone);
    std::erase_if(type->movable, isGone);
  }
  std::erase_if(movable_, isGone);
  if (std::exchange(fixedGridIsStale_, false)) {
    std::erase_if(visibleFixed_, isGone);
    std::erase_if(fixed_, isGone);
    fixedGrid_ = FixedGrid(plan().width, plan().height);
    for (const auto& instance : fixed_) fixedGrid_.add(*instance);
  }
}

/// Runs an event on the instances that exist as it begins, oldest first, unless the room is being left.
template <class Event, class... Arguments>
void World::dispatch(Event event, const Arguments&... arguments) {
  // The count is taken once, so with three instances, a fourth created by the first waits for the
  // next event. Indexing is needed because that creation may move the vector's storage.
  for (std::size_t i = 0, count = movable_.size(); i < count && !is_leaving_room(); ++i) {
    if (movable_[i]->exists()) std::invoke(event, *movable_[i], arguments...);
  }
}

void World::step() {
  for (const SteamReply& reply : Online::current().take_replies()) dispatch(&Instance::asyncSteam, reply);
  dispatch(&Instance::beginStep);
  dispatch(&Instance::run_alarms);
  dispatch_input();
  dispatch(&Instance::step);
  dispatch(&Instance::move);
  dispatch(check_outside_room);
  dispatch(&Instance::collisions);
  dispatch(&Instance::endStep);
  if (!is_leaving_room()) {
    for (ParticleSystem* system : ParticleSystem::all()) system->update();
    follow_view_object();
    draw();
  }
  dispatch(&Instance::animate);
  settle();
}

void World::step_alone(Instance& instance) {
  instance.beginStep();
  instance.run_alarms();
  instance.step();
  instance.move();
  instance.endStep();
}

void World::dispatch_input() {
  for (const Key key : Input::current().held_keys()) dispatch(&Instance::keyHeld, key);
  if (mouse_check_button(mb_left)) dispatch(&Instance::mouseLeftHeld);
  if (mouse_check_button(mb_right)) dispatch(&Instance::mouseRightHeld);
  if (mouse_check_button_pressed(mb_left)) dispatch(&Instance::mouseLeftPressed);
  if (mouse_check_button_released(mb_left)) dispatch(&Instance::mouseLeftReleased);
}

void World::draw() {
  drawOrder_.clear();
  for (Instance* instance : visibleFixed_) drawOrder_.push_back({instance->depth, instance});
  for (const auto& instance : movable_) drawOrder_.push_back({instance->depth, instance.get()});
  // Deepest first, so that nearer instances are painted over them. At equal depth the sort is
  // stable: fixed ones come before movable ones, each in order of creation.
  std::ranges::stable_sort(drawOrder_, std::greater(), &Drawn::depth);

  Graphics& graphics = Graphics::current();
  graphics.begin_room(visible_area(), plan().colour);
  draw_room();
  draw_pass(&Instance::drawEnd);
  graphics.begin_gui();
  draw_pass(&Instance::drawGui);
  if (!is_leaving_room()) graphics.end_frame(Input::current().pointer());
}

/// Tiles and particles lie in front of the instances that are deeper than they are, and behind the others.
void World::draw_room() {
  constexpr float particle_depth = 0;
  std::ranges::sort(tiles_, std::greater(), &TileLayer::depth);
  Canvas& canvas = Graphics::current().canvas();
  const TileCover cover(tiles_, canvas.sight());
  std::size_t layersDrawn = 0;
  bool particlesDrawn = false;
  // With tile layers at 100 and 0, an instance at 50 is preceded by the first layer only. One at
  // -10 then brings the second layer and, once per frame, the particles.
  const auto drawSceneryDownTo = [&](float depth) {
    for (; layersDrawn < tiles_.size() && static_cast<float>(tiles_[layersDrawn].depth) >= depth; ++layersDrawn) {
      tiles_[layersDrawn].draw(cover);
    }
    if (depth > particle_depth || std::exchange(particlesDrawn, true)) return;
    for (const ParticleSystem* system : ParticleSystem::all()) system->draw();
  };

  draw_background_layers();
  canvas.keep_only(cover.gaps());
  for (const auto [depth, instance] : drawOrder_) {
    drawSceneryDownTo(depth);
    if (is_drawn(*instance)) instance->draw();
  }
  // Draws the layers and particles still left, also when the room has no instances at all.
  drawSceneryDownTo(std::numeric_limits<float>::lowest());
}

void World::draw_pass(void (Instance::*event)()) {
  for (const auto [depth, instance] : drawOrder_) {
    if (is_drawn(*instance)) (instance->*event)();
  }
}

// A loop, because a handler run while entering a room may ask for yet another one.
void World::settle() {
  while (is_leaving_room()) enter_room();
  sweep();
}

void World::enter_room() {
  // Cleared before Room End, as dispatch reaches nobody while a room is pending.
  const Room target = std::exchange(nextRoom_, {});
  dispatch(&Instance::roomEnd);
  for (Instance* instance : every_object.instances) {
    if (!instance->type().info.persistent) remove(*instance);
  }
  room_ = target;
  fixedGridIsStale_ = true;
  // Must follow the change of room_, since the grid is rebuilt to the size of the current plan.
  sweep();

  tiles_ = plan().tiles;
  reset_view(plan());
  // Only persistent instances are left here. New ones are appended, so with two carried over,
  // everything from index 2 on is marked as placed, including what a Create handler made.
  const std::size_t travellers = every_object.instances.size();
  for (const Placement& placement : plan().instances) create(placement);
  for (Instance* instance : std::span(every_object.instances).subspan(travellers)) instance->placed_ = true;
  roomCode_(room_);
  dispatch(&Instance::roomStart);
}

void World::finish() { dispatch(&Instance::gameEnd); }

}  // namespace ixla::engine
