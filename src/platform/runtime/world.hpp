#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/current.hpp"
#include "platform/runtime/collision.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/room_plan.hpp"

namespace ixla::engine {

/// The game's own set-up of a room. It runs after the placed instances' Create and before Room Start.
using RoomCode = void (*)(Room);

/// The running room: its instances and tiles, and the order in which things happen to them.
class World : public Current<World> {
 public:
  World(std::span<const RoomPlan> rooms, RoomCode roomCode);
  ~World();

  void step();
  /// Runs the events that move one instance, while all the others stand still.
  static void step_alone(Instance& instance);
  /// Carries out what has been asked for between steps: frees removed instances, changes the room.
  void settle();
  /// Runs Game End.
  void finish();

  Room room() const { return room_; }
  const RoomPlan& plan() const { return rooms_[room_.index]; }
  void request_room(Room target);
  bool is_leaving_room() const { return static_cast<bool>(nextRoom_); }
  void request_end() { ending_ = true; }
  bool is_ending() const { return ending_; }

  Instance& create(const Placement& placement);
  /// Ends an instance without its Destroy.
  void remove(Instance& instance);
  static void set_active(Instance& instance, bool active);

  const FixedGrid& fixed_grid() const { return fixedGrid_; }
  std::vector<TileLayer>& tiles() { return tiles_; }

 private:
  struct Drawn {
    float depth;
    Instance* instance;
  };

  template <class Event, class... Arguments>
  void dispatch(Event event, const Arguments&... arguments);
  void dispatch_input();
  void draw();
  void draw_room();
  void draw_pass(void (Instance::*event)());
  bool is_drawn(const Instance& instance) const { return instance.visible && instance.exists() && !is_leaving_room(); }
  void enter_room();
  void sweep();

  std::span<const RoomPlan> rooms_;
  RoomCode roomCode_;
  Room room_{0};
  Room nextRoom_{0};
  bool ending_ = false;

  std::vector<std::unique_ptr<Instance>> movable_;
  std::vector<std::unique_ptr<Instance>> fixed_;
  std::vector<const ObjectType*> typesToSweep_;
  bool fixedGridIsStale_ = false;
  std::vector<Instance*> visibleFixed_;
  std::vector<Drawn> drawOrder_;
  FixedGrid fixedGrid_;
  std::vector<TileLayer> tiles_;
};

}  // namespace ixla::engine
