#pragma once

#include <vector>

union SDL_Event;

namespace ixla::engine {

class Input;

/// Turns SDL's events into input, all but the pointer's motion. The first gamepad plugged in is the player's.
class InputEvents {
 public:
  InputEvents();
  InputEvents(const InputEvents&) = delete;
  InputEvents& operator=(const InputEvents&) = delete;
  ~InputEvents();

  void feed(const SDL_Event& event, Input& input);

 private:
  static constexpr int no_pad = -1;

  void feed_key(int scancode, bool down, Input& input);
  void open_first_pad();
  void close_pad();

  bool hasGamepads_;
  int pad_ = no_pad;  ///< SDL's id of the open gamepad.
  std::vector<int> heldScancodes_;
};

}  // namespace ixla::engine
