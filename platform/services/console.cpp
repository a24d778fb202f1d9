/*
 * Offers a program's text output, line input and beeper on top of the BIOS and the VGA. Write
 * stores each printable character with attribute_ and moves the cursor that the VGA holds,
 * scrolling by LineFeed at the bottom. ReadLine takes its keys from a function, so a caller can
 * put its own reader in, and echoes through the same Write. Waiting for a key means polling the
 * machine between looks at the BIOS's queue.
 */
#include "platform/services/console.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pc {
namespace {

constexpr int LongestLine = 127;
constexpr int TabWidth = 8;
constexpr int HighestSilentPitch = 18;

}  // namespace

Console::Console(Machine& machine, Bios& bios)
    : machine_{machine}, bios_{bios}, breakHandler_{machine.vectors, [this](Registers&) {
                                                      // The flag is looked at when the key arrives, so
                                                      // SetBreakCheck works at any time without touching
                                                      // the vector.
                                                      if (breakCheck_)
                                                        machine_.SwitchOff(BreakExitCode);
                                                    }} {
  machine.vectors.Set(Interrupt::BreakKey, breakHandler_.Address());
}

void Console::RestoreTextMode() {
  bios_.SetVideoMode(VideoMode::Text80);
  attribute_ = StartAttribute;
}

void Console::SetColour(Colour colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0xF0) | (static_cast<int>(colour) & 0x0F));
}

void Console::SetBackground(Colour colour) {
  // The background has three bits, so a light colour turns into its dark partner: Yellow, 14,
  // becomes 6, Brown. Blue on the starting 0x07 gives 0x17. Bit 7 is cleared.
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x0F) | (static_cast<int>(colour) & 7) << 4);
}

void Console::ClearScreen() {
  Blank(0, machine_.vga.Columns() * TextRows);
  MoveTo(1, 1);
}

void Console::ClearToEndOfRow() {
  const Vga& vga = machine_.vga;
  // From column 70 of 80, counted from 0, this blanks 10 cells. The cursor does not move.
  Blank(vga.cursorCell, vga.Columns() - vga.cursorCell % vga.Columns());
}

void Console::Write(char character) {
  Vga& vga = machine_.vga;
  const int column = vga.cursorCell % vga.Columns();
  if (character == '\r') {
    vga.cursorCell -= column;
  } else if (character == '\n') {
    LineFeed();
  } else {
    Put(vga.cursorCell, character);
    // Wrapping happens as soon as the last column is filled, so a character in the bottom right
    // corner scrolls the screen at once.
    if (column + 1 < vga.Columns()) {
      ++vga.cursorCell;
    } else {
      vga.cursorCell -= column;
      LineFeed();
    }
  }
}

void Console::Write(const Text& text) {
  for (const char character : text.Codes()) Write(character);
}

void Console::WriteLine(const Text& text) {
  Write(text);
  Write("\r\n");
}

void Console::WriteAt(int column, int row, const Text& text) {
  MoveTo(column, row);
  Write(text);
}

bool Console::KeyPressed() {
  if (pendingScanCode_ || bios_.HasKey()) return true;
  // Lets the machine go on, so that a program looping on KeyPressed gets its key. One that arrives
  // in this poll is reported by the next call.
  machine_.Poll();
  return false;
}

char Console::ReadKey() {
  // The second half of an extended key is handed out once, ahead of the queue and without waiting.
  if (const std::optional<char> scanCode = std::exchange(pendingScanCode_, std::nullopt)) {
    return *scanCode;
  }
  for (;; machine_.Poll()) {
    if (const std::optional<Keystroke> key = bios_.TakeKey()) {
      if (key->character == Key::Extended) pendingScanCode_ = key->scanCode;
      return key->character;
    }
  }
}

Text Console::ReadLine() {
  return ReadLine([this] { return ReadKey(); }, EditingKeys::Console);
}

Text Console::ReadLine(const std::function<char()>& readKey, EditingKeys editingKeys) {
  const bool dos = editingKeys == EditingKeys::Dos;
  Text line;
  std::vector<int> widths;  // Of each character's echo.
  for (char key = readKey(); key != Key::Enter; key = readKey()) {
    if (key == Key::Extended) {
      // The scan code must be fetched even if it is not used, or the next round would take it for
      // a typed character.
      const char scanCode = readKey();
      if (dos && scanCode == Key::Left) key = Key::Backspace;
    }
    const bool types = static_cast<std::uint8_t>(key) >= ' ' || (dos && key == Key::Tab);
    if (key == Key::Backspace || key == Key::Escape) {
      const int kept = key == Key::Escape ? 0 : std::max(0, line.Length() - 1);
      // There is one width for each character of the line, so both shrink together. A tab may have
      // taken several cells, and all of them are removed.
      for (; std::ssize(widths) > kept; widths.pop_back()) RubOut(widths.back());
      line = line.First(kept);
    } else if (types && line.Length() < LongestLine) {
      line += key;
      widths.push_back(Echo(key));
    }
  }
  WriteLine();
  return line;
}

void Console::Tone(int hertz) {
  // This also keeps zero and negative pitches away from the division below.
  if (hertz <= HighestSilentPitch) return;
  machine_.speaker.SetTonePeriod(Ticks{TicksPerSecond / hertz}, machine_.Now());
  // The port is read first so that its other bits keep their values.
  machine_.Out(Port::SpeakerControl, machine_.In(Port::SpeakerControl) | SpeakerGate | SpeakerData);
}

void Console::SpeakerOff() {
  constexpr std::uint8_t OtherBits = 0xFF ^ SpeakerGate ^ SpeakerData;
  machine_.Out(Port::SpeakerControl, machine_.In(Port::SpeakerControl) & OtherBits);
}

// A millisecond is no whole number of ticks. Rounding the total keeps short delays from drifting.
void Console::Delay(std::chrono::milliseconds time) {
  const Ticks before = ToTicks(delayed_);
  delayed_ += time;
  machine_.Wait(ToTicks(delayed_) - before);
}

void Console::Put(int cell, char character) {
  const std::span<std::uint8_t> cells = machine_.vga.Cells();
  cells[2 * cell] = static_cast<std::uint8_t>(character);
  cells[2 * cell + 1] = attribute_;
}

void Console::Blank(int firstCell, int count) {
  for (int cell = firstCell; cell < firstCell + count; ++cell) Put(cell, ' ');
}

void Console::LineFeed() {
  Vga& vga = machine_.vga;
  const int lastRow = vga.Columns() * (TextRows - 1);
  if (vga.cursorCell < lastRow) {
    vga.cursorCell += vga.Columns();
    return;
  }
  const std::span<std::uint8_t> cells = vga.Cells();
  // Moves every row up by one. The source lies ahead of the target, so a forward copy is right for
  // the overlap. The cursor stays on the bottom row, which is blanked in the current colours.
  std::copy(cells.begin() + 2 * vga.Columns(), cells.end(), cells.begin());
  Blank(lastRow, vga.Columns());
}

int Console::Echo(char key) {
  const bool tab = key == Key::Tab;
  // At column 10 a tab takes 6 cells, up to column 16. Using the cell number instead of the column
  // relies on rows whose width is a multiple of 8, such as 80.
  const int cells = tab ? TabWidth - machine_.vga.cursorCell % TabWidth : 1;
  for (int cell = 0; cell < cells; ++cell) Write(tab ? ' ' : key);
  return cells;
}

void Console::RubOut(int cells) {
  // Cells are numbered through from row to row, so this also steps back over a wrap. It holds
  // after a scroll too, because the text has moved up with it.
  machine_.vga.cursorCell -= cells;
  Blank(machine_.vga.cursorCell, cells);
}

}  // namespace pc
