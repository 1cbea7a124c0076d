#pragma once

#include "core/global.hpp"
#include "interface/typewriter.hpp"

namespace ixla {

/// Types one of a table of texts onto a menu, a letter each frame.
class MessageBox : public Instance {
 public:
  /// Starts that text from its first letter.
  void show(int txtSel) { typewriter = Typewriter(texts, txtSel); }
  std::string_view typed() const { return typewriter.typed(); }

 protected:
  explicit MessageBox(Pages table) : texts(table), typewriter(table) {}

  void typeOn(Font font, Colour colour, int wrapWidth, int lineSpacing);

 private:
  Pages texts;
  Typewriter typewriter;
};

/// The caption above the main menu's pictures of the controls.
struct obj_ui_textboxMSG : Object<obj_ui_textboxMSG, MessageBox> {
  static constexpr ObjectInfo info{.name = "obj_ui_textboxMSG", .depth = -100};

  obj_ui_textboxMSG();

  void draw() override;
};

/// The description of a stage.
class obj_ui_textboxLvLSel : public Object<obj_ui_textboxLvLSel, MessageBox> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_textboxLvLSel", .depth = -100};

  obj_ui_textboxLvLSel();

  /// Types the description afresh, but only while the menu's first item, which starts the stage, is selected. The
  /// box keeps the rating chosen with it, whose description it holds but does not show.
  void describe(int stage, int selectedItem, GameMode rating);
  std::string_view ratingDescription() const;

  void draw() override;

 private:
  int txtMode = 0;
  GameMode modeSel = NORMAL;
};

}  // namespace ixla
