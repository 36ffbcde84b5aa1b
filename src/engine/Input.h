// Input as the platform reports it: pointer and key edges, typed text and notices from the system.
// Pointer positions are in window pixels; the engine turns them into canvas units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The keys the game reads. Main-row and keypad digits differ.
enum class Key : uint8_t {
  Unknown,
  Escape,
  Enter,
  Backspace,
  Space,
  Tab,
  Up,
  Down,
  Left,
  Right,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
};

std::string_view KeyName(Key key);  // "Escape", "H", "7", "Keypad7"
Key KeyFromName(std::string_view name);

enum class PointerButton : uint8_t { Left, Right, Middle };

struct PointerPress {
  float x = 0, y = 0;
  PointerButton button = PointerButton::Left;
  bool touch = false;  // a finger rather than the mouse
  int fingerId = 0;
};
struct PointerRelease {
  float x = 0, y = 0;
  PointerButton button = PointerButton::Left;
  bool touch = false;
  int fingerId = 0;
};
struct PointerMove {
  float x = 0, y = 0;
  bool touch = false;
  int fingerId = 0;
};
struct KeyPress {
  Key key = Key::Unknown;
};
struct KeyRelease {
  Key key = Key::Unknown;
};
struct TextTyped {
  std::string text;
};
enum class Notice : uint8_t { Quit, FocusLost, FocusGained, Background, Foreground, Resized };
struct SystemNotice {
  Notice notice = Notice::Quit;
};

using InputEvent =
    std::variant<PointerPress, PointerRelease, PointerMove, KeyPress, KeyRelease, TextTyped, SystemNotice>;

}  // namespace engine
