#pragma once

#include "interface/typewriter.hpp"

namespace ixla {

/// Types out the pages of a story, with a tick for each letter. Alarm 0 types, and alarm 1 closes it.
class Narrator : public Instance {
 public:
  void create() override;
  void alarm0() override;
  void alarm1() override { instance_destroy(); }

 protected:
  explicit Narrator(Pages pages) : story(pages) {}

  void turnPage();
  void drawPage(Point textPos, int wrapWidth, Point iconPos) const;

  Typewriter story;
  NextIcon nextIcon;
};

}  // namespace ixla
