#pragma once

#include "interface/speech_box.hpp"

namespace ixla {

/// The tip that an info ball gives. The player hangs still until it has been read.
class obj_ui_ingameInfoBallTxt : public Object<obj_ui_ingameInfoBallTxt, SpeechBox> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_ingameInfoBallTxt", .depth = -100};

  /// The ball calls this at once, with its own number; otherwise the first tip is shown.
  void select(int txtSel);

  void create() override;
};

}  // namespace ixla
