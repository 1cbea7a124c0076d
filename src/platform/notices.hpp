#pragma once

#include <string>
#include <vector>

#include "platform/current.hpp"
#include "platform/resource.hpp"

namespace ixla::engine {

class Clock;

// The two ways the engine speaks to the player.

/// Says why the game cannot go on, on standard error after the heading and in a message box under it where there is a
/// display.
void tell_player(const char* heading, std::string reason);

/// Shows what the player must know while the game goes on, such as that progress is not being kept, in the window over
/// whatever is played: from the frame that is drawn next, for a few seconds. It is drawn only, so play goes on as it
/// would without it. Where no game runs, as for a storage on its own, it is shown nowhere.
void show_player(std::string notice);

/// What `show_player` is asked to show, for as long as it is shown.
class Notices : public Current<Notices> {
 public:
  static constexpr double shown_seconds = 6;
  /// Where more are asked for at once, the oldest make way.
  static constexpr int most_shown = 3;

  explicit Notices(const Clock& clock) : clock_(clock) {}

  /// One asked for again while it is shown is shown for longer, not twice.
  void post(std::string notice);
  /// Those shown now, the oldest first.
  std::vector<std::string> shown() const;
  /// Along the top of what is drawn on, each below the one before, in `font`; each is wrapped between words to fit
  /// within `width`.
  void draw(Font font, int width) const;

 private:
  struct Notice {
    std::string text;
    double until;
  };

  const Clock& clock_;
  std::vector<Notice> notices_;
};

}  // namespace ixla::engine
