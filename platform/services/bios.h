#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/hardware/machine.h"

namespace pc {

// The BIOS data area.
inline constexpr FarAddress ShiftState{0x40, 0x17};     // A word that nothing here changes.
inline constexpr FarAddress TickCount{0x40, 0x6C};      // A double word.
inline constexpr FarAddress KeyboardFlags{0x40, 0x96};  // A byte.
inline constexpr std::uint8_t EnhancedKeyboard = 0x10;
inline constexpr std::uint32_t TickCountsPerDay = 0x18'00B0;

// The functions of Interrupt::KeyboardService, in the high byte of AX. A key comes back in AX with
// its character in the low byte; testing sets `zero` when there is none.
namespace KeyboardFunction {

inline constexpr std::uint8_t Read = 0x00;
inline constexpr std::uint8_t Test = 0x01;
inline constexpr std::uint8_t Enhanced = 0x10;  // Added to either.

}  // namespace KeyboardFunction

// Counts the time of day, buffers keys, and sets up the screen. Rows and columns count from 0.
class Bios {
 public:
  Bios(Machine& machine, Seconds timeOfDay);

  // Clears the screen, and brings back the default palette, the system font and the cursor.
  void SetVideoMode(VideoMode mode);
  // Start line in the high byte, end line in the low. Only the bit that hides it is honoured.
  void SetCursorShape(std::uint16_t shape);
  void SetCursorPosition(int column, int row);
  // At the cursor, which stays where it is. In graphics the cell has 8 × 8 pixels, `attribute` is
  // the colour of the glyph, and the rest of the cell becomes colour 0.
  void WriteCharacter(char character, std::uint8_t attribute);
  void LoadFont(std::span<const std::uint8_t, sizeof(Font)> font);

  bool HasKey() const { return !keys_.empty(); }
  // Neither waits nor takes time.
  std::optional<Keystroke> TakeKey();
  void EmptyKeyboardBuffer() { keys_.clear(); }

 private:
  void OnTimer();
  void OnKeyboard();
  void OnKeyboardService(Registers& registers);

  Machine& machine_;
  std::deque<Keystroke> keys_;
  Handler timerHandler_{machine_.vectors, [this](Registers&) { OnTimer(); }};
  Handler keyboardHandler_{machine_.vectors, [this](Registers&) { OnKeyboard(); }};
  Handler keyboardService_{machine_.vectors, [this](Registers& in) { OnKeyboardService(in); }};
};

}  // namespace pc
