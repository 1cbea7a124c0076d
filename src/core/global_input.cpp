/*
 * Loads the key bindings over their defaults, saves new ones, and turns the left stick into
 * presses that last one step. The bindings table ties each name in the key file to a member, and
 * both create and rebind walk it.
 */
#include "core/global_input.hpp"

namespace ixla {
namespace {

constexpr const char* keyFile = "ixla_keyboard.ini";
constexpr const char* keySection = "input";

struct Binding {
  const char* name;
  Key obj_GlobalInput::*key;
};

// The order must match GameKeys, because rebind pairs the two by index.
constexpr std::array<Binding, 7> bindings{{
    {"k_left", &obj_GlobalInput::k_left},
    {"k_right", &obj_GlobalInput::k_right},
    {"k_down", &obj_GlobalInput::k_down},
    {"k_up", &obj_GlobalInput::k_up},
    {"k_jump", &obj_GlobalInput::k_jump},
    {"k_kick", &obj_GlobalInput::k_kick},
    {"k_zoom", &obj_GlobalInput::k_zoom},
}};

// Accepts whole codes from backspace to 255, so 65 passes and 65.5 does not.
bool isKeyCode(double code) { return code >= static_cast<int>(vk_backspace) && code <= 255 && code == floor(code); }

const ObjectTypes<obj_GlobalInput> types;

}  // namespace

void obj_GlobalInput::create() {
  gamepad_set_axis_deadzone(0.2);
  gamepad_set_button_threshold(0.2);
  const IniFile file(keyFile);
  for (const auto& [name, key] : bindings) {
    const auto code = file.read_real(keySection, name);
    // A missing or unusable entry leaves the member's default key in place.
    if (code && isKeyCode(*code)) this->*key = static_cast<Key>(round(*code));
  }
}

void obj_GlobalInput::rebind(const GameKeys& keys) {
  IniFile file(keyFile);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    this->*bindings[i].key = keys[i];
    file.write_real(keySection, bindings[i].name, keys[i]);
  }
  file.save();
}

void obj_GlobalInput::step() {
  pulse(gp_axislv, gpYlock, gp_LS_Up, gp_LS_Down);
  pulse(gp_axislh, gpXlock, gp_LS_Left, gp_LS_Right);
}

/// One push is one press: the stick must come back to the middle before the next.
void obj_GlobalInput::pulse(GamepadAxis axis, bool& lock, bool& negative, bool& positive) {
  const double push = gamepad_axis_value(axis);
  negative = !lock && push < -stickThreshold;
  positive = !lock && push > stickThreshold;
  // Updated last, so that the tests above see the previous step's state. A stick held at 0.5 gives
  // one press; a jump straight from 0.5 to -0.5 gives none, as the lock stays set.
  lock = abs(push) > stickThreshold;
  if (negative || positive) gp_active = true;
}

}  // namespace ixla
