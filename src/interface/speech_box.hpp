#pragma once

#include "interface/typewriter.hpp"

namespace ixla {

/// A dark band in which pages are typed while the level runs on. The jump key turns them, and after the last the box
/// closes and lets the player go.
class SpeechBox : public Instance {
 public:
  void create() override { armTick(); }
  void alarm0() override;
  void alarm1() override { instance_destroy(); }
  void step() override;
  void drawGui() override;

  Typewriter typewriter;

 protected:
  void armTick();
  static void holdPlayer();

 private:
  NextIcon nextIcon;
};

/// Draws what has been typed as all speech is drawn: silver, and centred under `anchor`.
void drawSpoken(const Typewriter& typewriter, Font font, Point anchor, int wrapWidth);

}  // namespace ixla
