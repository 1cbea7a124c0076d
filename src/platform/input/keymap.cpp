/*
 * Turns a place on the keyboard into a key code by scanning a constant table for the run that
 * holds it, then adding the place's offset within that run to the run's first code. Nothing is
 * kept between calls, and a place in no run gives `vk_nokey`.
 */
#include "platform/input/keymap.hpp"

#include <SDL_scancode.h>

namespace ixla::engine {
namespace {

/// Keys whose places and codes both follow one another.
struct KeyRun {
  SDL_Scancode first;
  int code;
  // Must be at least 1, or the run matches nothing.
  int count = 1;
};

// The digit 0 has its own row because SDL places it after 9, while its character code comes before
// '1'; the keypad's 0 stands apart for the same reason. Left and right Shift share a code, as do
// both Ctrls and both Alts, so callers cannot tell the sides apart.
constexpr KeyRun key_runs[] = {
    {SDL_SCANCODE_A, 'A', 26},
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_F1, vk_f1, 12},
    {SDL_SCANCODE_F13, vk_f1 + 12, 12},

    {SDL_SCANCODE_BACKSPACE, vk_backspace},
    {SDL_SCANCODE_TAB, vk_tab},
    {SDL_SCANCODE_RETURN, vk_enter},
    {SDL_SCANCODE_ESCAPE, vk_escape},
    {SDL_SCANCODE_SPACE, vk_space},
    {SDL_SCANCODE_LSHIFT, vk_shift},
    {SDL_SCANCODE_RSHIFT, vk_shift},
    {SDL_SCANCODE_LCTRL, vk_control},
    {SDL_SCANCODE_RCTRL, vk_control},
    {SDL_SCANCODE_LALT, vk_alt},
    {SDL_SCANCODE_RALT, vk_alt},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_CAPSLOCK, 20},

    {SDL_SCANCODE_LEFT, vk_left},
    {SDL_SCANCODE_UP, vk_up},
    {SDL_SCANCODE_RIGHT, vk_right},
    {SDL_SCANCODE_DOWN, vk_down},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_SCROLLLOCK, 145},

    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_1, 97, 9},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_ENTER, vk_enter},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},

    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

}  // namespace

Key key_at(int scancode) {
  for (const auto& [first, code, count] : key_runs) {
    // SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A, which gives 'A' + 2, or 'C'. If runs overlapped,
    // the earlier row would win.
    if (scancode >= first && scancode < first + count) return static_cast<Key>(code + scancode - first);
  }
  return vk_nokey;
}

}  // namespace ixla::engine
