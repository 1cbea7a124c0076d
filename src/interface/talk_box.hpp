#pragma once

#include "interface/speech_box.hpp"

namespace ixla {

/// What the level says to the player: a conversation that holds them still, or a caption that goes by itself.
class obj_ui_ingameTalk : public Object<obj_ui_ingameTalk, SpeechBox> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_ingameTalk", .depth = -100};

  enum class Topic { rufus, sewerOpened };
  /// The creator calls this at once; otherwise it is Rufus who speaks.
  void select(Topic txtSel);
  bool pauseGame = true;  ///< A conversation while set, a caption while clear.

  void create() override;
  void alarm0() override;
  void step() override;
  void drawGui() override;

 private:
  bool pauseTrig = false;  ///< The player has been stopped.
};

}  // namespace ixla
