#pragma once
// Key codes and shift states as the program's handlers see them: the codes of the German PC
// keyboard's virtual keys, whatever the platform delivers.

#include <cstdint>

namespace qkv {

namespace key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Pause = 19, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
                     Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108, Subtract = 109,
                     Decimal = 110, Divide = 111, F1 = 112;
constexpr int F(int n) {
  return F1 + n - 1;
}
constexpr int Numpad(int n) {
  return Numpad0 + n;
}
constexpr int Letter(char upper) {
  return upper;
}  // 'A'..'Z' are 65..90, '0'..'9' are 48..57
}  // namespace key

namespace shift {
inline constexpr int None = 0, Shift = 1, Ctrl = 2, Alt = 4;
}

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// One keystroke: its key code, the shift state and the character it types (0 for none).
struct KeyStroke {
  int code = 0;
  int shift = shift::None;
  char16_t ch = 0;
  // Held with the Super (Windows) key, which the shift state does not report: the desktop's key,
  // so the keystroke comes as KeyDown and KeyUp only, as with Alt, and KeyPress reports nothing.
  bool super = false;

  static KeyStroke character(char16_t c);
  static KeyStroke plain(int code, int shiftState = shift::None) { return {code, shiftState, 0}; }
  static KeyStroke ctrl(char upper) { return {upper, shift::Ctrl, 0}; }
  static KeyStroke alt(char upper) { return {upper, shift::Alt, 0}; }
};

}  // namespace qkv
