#include "interface/speech_box.hpp"

namespace ixla {
namespace {

constexpr std::string_view captions[]{
    "Hello wanderer!",
    "Move On!",
    "I am trying to set a mood!",
    "The controls are in the menu.",
    "Ok, bless me with ignorance!",
    "You win! You can use ESCAPE!",
    "Please!",
    "Not a game.",
    "But a toy.",
    "Hurt.",
    "Or avoid.",
    "Choose!",
};
/// The series stops short of the table's end.
constexpr int lastCaption = 6;

// In seconds.
constexpr double type_speed = 0.15;
constexpr double type_sustain = 2;
constexpr double silence = 4 * type_sustain;

/// Types a series of remarks over the game, with a long silence after each.
class obj_ui_ingameTxT : public Object<obj_ui_ingameTxT> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_ingameTxT", .depth = -100};

  void create() override { armTick(); }
  void alarm0() override {
    armTick();
    if (finished || typewriter.type()) return;
    finished = true;
    alarm[typewriter.page() < lastCaption ? 2 : 1] = stepsASecond * type_sustain;
  }
  void alarm1() override { instance_destroy(); }
  void alarm2() override {
    typewriter.turnPage();
    alarm[3] = stepsASecond * silence;
  }
  void alarm3() override { finished = false; }
  void drawGui() override { drawSpoken(typewriter, fn_message_main, {240, 64}, 450); }

 private:
  void armTick() { alarm[0] = stepsASecond * type_speed; }

  int stepsASecond = room_speed();
  Typewriter typewriter{captions};
  bool finished = false;  ///< The caption is being held, or the silence after it.
};

const ObjectTypes<obj_ui_ingameTxT> types;

}  // namespace
}  // namespace ixla
