#pragma once

#include "core/global_input.hpp"

namespace ixla {

/// Asks for the seven game keys in turn, and binds them once all are in. Any key will do, even twice; it cannot be
/// cancelled.
class obj_ui_keyMapper : public Object<obj_ui_keyMapper> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ui_keyMapper"};

  void create() override;
  void alarm0() override;
  void alarm1() override;
  void step() override;
  void drawGui() override;

 private:
  enum class State { waiting, asking, closing };

  State state = State::waiting;
  std::size_t curKey = 0;
  obj_GlobalInput::GameKeys kn{};
};

/// For a Draw handler: shows the code of the key pressed in this step, and returns it. Enter arms the caller's alarm 0.
Key scr_keyRebind(Instance& self);

}  // namespace ixla
