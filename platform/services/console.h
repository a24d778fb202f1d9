#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/text.h"
#include "platform/hardware/machine.h"
#include "platform/services/bios.h"

namespace pc {

enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// In DOS's line input the left arrow is a Backspace too, and Tab goes on to the next tab stop.
enum class EditingKeys { Console, Dos };

// The text screen, the keyboard and the beeper as a program's run time offers them.
// Columns and rows count from 1. Text goes to the text screen only, so in graphics it is not seen.
class Console {
 public:
  // As a shell reports a command that was interrupted.
  static constexpr int BreakExitCode = 130;

  Console(Machine& machine, Bios& bios);

  // Sets the text mode and the colours that the program started with.
  void RestoreTextMode();
  void SetColour(Colour colour);
  void SetBackground(Colour colour);

  // Both blank the cells in the current colours.
  void ClearScreen();
  void ClearToEndOfRow();

  // A place outside the screen is ignored.
  void MoveTo(int column, int row) { bios_.SetCursorPosition(column - 1, row - 1); }

  // CR returns to column 1 and LF only moves down. Text wraps, and the screen scrolls.
  void Write(char character);
  void Write(const Text& text);
  void WriteLine(const Text& text = {});
  void WriteAt(int column, int row, const Text& text);

  // Finding no key costs a poll.
  bool KeyPressed();
  // Waits, and does not echo. An extended key gives Key::Extended, and its scan code next time.
  char ReadKey();
  // Echoes up to 127 characters until Enter. Backspace takes one back and Esc all.
  Text ReadLine();
  Text ReadLine(const std::function<char()>& readKey, EditingKeys editingKeys);

  // While the check is on, as it is at first, Ctrl-Break cuts the program off. Else it is ignored.
  void SetBreakCheck(bool on) { breakCheck_ = on; }

  // 18 Hz or less leaves the speaker as it is. An interrupt handler may call these two.
  void Tone(int hertz);
  void SpeakerOff();

  void Delay(std::chrono::milliseconds time);

 private:
  static constexpr std::uint8_t StartAttribute = 0x07;

  void Put(int cell, char character);
  void Blank(int firstCell, int count);
  void LineFeed();
  // Returns the number of cells that it took.
  int Echo(char key);
  void RubOut(int cells);

  Machine& machine_;
  Bios& bios_;
  std::uint8_t attribute_ = StartAttribute;
  std::optional<char> pendingScanCode_;
  std::chrono::milliseconds delayed_{0};
  bool breakCheck_ = true;
  Handler breakHandler_;
};

}  // namespace pc
