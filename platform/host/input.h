// What a person does to the machine.
#pragma once

#include <cstdint>
#include <variant>

namespace pc {

namespace Key {

inline constexpr char Break = 0x03;
inline constexpr char Backspace = 0x08;
inline constexpr char Tab = 0x09;
inline constexpr char Enter = 0x0D;
inline constexpr char Escape = 0x1B;
inline constexpr char Space = ' ';

// A key without a character is read as this code and then its scan code.
inline constexpr char Extended = 0;

inline constexpr char Up = 'H';
inline constexpr char Left = 'K';
inline constexpr char Right = 'M';
inline constexpr char Down = 'P';

}  // namespace Key

struct Keystroke {
  char character = Key::Extended;  // In code page 437.
  char scanCode = 0;               // Only of an extended key.

  bool operator==(const Keystroke&) const = default;
};

constexpr Keystroke ExtendedKey(char scanCode) { return {Key::Extended, scanCode}; }

// Shift, Ctrl and Alt are no keys here: the host has already applied them.
struct KeyPress {
  Keystroke key;
};

// Of the key that was pressed last. No other release has any effect.
struct KeyRelease {};

// A place on the screen in the mouse driver's units.
struct PointerMove {
  static constexpr int Width = 640;
  static constexpr int Height = 200;

  int x = 0;
  int y = 0;
};

struct ButtonChange {
  static constexpr std::uint8_t Left = 1;
  static constexpr std::uint8_t Right = 2;
  static constexpr std::uint8_t Middle = 4;

  std::uint8_t button = Left;
  bool down = false;
};

// The window was closed, or the process was told to end.
struct Close {
  int exitCode = 0;
};

using Input = std::variant<KeyPress, KeyRelease, PointerMove, ButtonChange, Close>;

}  // namespace pc
