/*
 * Plays the part of the BIOS: its interrupt handlers count ticks in the data area and queue
 * keystrokes, and its screen calls act on the VGA's own state. Keys leave the queue through
 * TakeKey or the keyboard service, so a key taken by one is gone for the other. The cursor is a
 * single cell number, row times columns plus column. The constructor installs the handlers and
 * then sets a text mode.
 */
#include "platform/services/bios.h"

#include <algorithm>

#include "platform/data/graphics_font.h"
#include "platform/data/system_font.h"
#include "platform/services/default_palettes.h"

namespace pc {
namespace {

constexpr std::size_t KeyBufferSize = 15;
constexpr std::uint16_t HideCursor = 0x2000;
constexpr std::uint16_t BlankCell = 0x0720;
constexpr int GraphicsGlyphSize = 8;

}  // namespace

Bios::Bios(Machine& machine, Seconds timeOfDay) : machine_{machine} {
  machine.vectors.Set(Interrupt::Timer, timerHandler_.Address());
  machine.vectors.Set(Interrupt::Keyboard, keyboardHandler_.Address());
  machine.vectors.Set(Interrupt::KeyboardService, keyboardService_.Address());
  machine.memory.WriteByte(KeyboardFlags, EnhancedKeyboard);
  const auto count = static_cast<std::uint32_t>(timeOfDay / Timer::LongestPeriod);
  // The count stays below one day's 1573040, as OnTimer also ensures: 1573039 is followed by 0.
  machine.memory.WriteDoubleWord(TickCount, count % TickCountsPerDay);
  SetVideoMode(VideoMode::Text80);
}

void Bios::SetVideoMode(VideoMode mode) {
  Vga& vga = machine_.vga;
  vga.SetMode(mode);
  vga.cursorCell = 0;
  vga.cursorVisible = true;
  vga.font = platform::data::SystemFont;
  if (mode == VideoMode::Graphics) {
    vga.palette = DefaultGraphicsPalette();
    std::fill(vga.Pixels().begin(), vga.Pixels().end(), 0);
  } else {
    vga.palette = DefaultTextPalette();
    for (int cell = 0; cell < TextColumns * TextRows; ++cell) {
      // A cell is a character byte followed by an attribute byte, so this word is a space in
      // attribute 0x07.
      machine_.memory.WriteWord(TextMemory + 2 * cell, BlankCell);
    }
  }
}

void Bios::SetCursorShape(std::uint16_t shape) {
  machine_.vga.cursorVisible = (shape & HideCursor) == 0;
}

void Bios::SetCursorPosition(int column, int row) {
  Vga& vga = machine_.vga;
  // A position off the screen leaves the cursor alone, which keeps WriteCharacter from writing
  // outside the screen.
  if (column < 0 || column >= vga.Columns() || row < 0 || row >= TextRows) return;
  vga.cursorCell = row * vga.Columns() + column;
}

void Bios::WriteCharacter(char character, std::uint8_t attribute) {
  Vga& vga = machine_.vga;
  const auto code = static_cast<std::uint8_t>(character);
  if (vga.Mode() != VideoMode::Graphics) {
    vga.Cells()[2 * vga.cursorCell] = code;
    vga.Cells()[2 * vga.cursorCell + 1] = attribute;
    return;
  }
  const int left = vga.cursorCell % vga.Columns() * GraphicsGlyphSize;
  const int top = vga.cursorCell / vga.Columns() * GraphicsGlyphSize;
  for (int y = 0; y < GraphicsGlyphSize; ++y) {
    const int dots = platform::data::GraphicsFont[code * GraphicsGlyphSize + y];
    const auto row = vga.Pixels().subspan((top + y) * GraphicsWidth + left);
    // The highest bit is the leftmost dot. The shift comes before the mask: 0xC0 lights the pixels
    // at x = 0 and x = 1 and no others.
    for (int x = 0; x < GraphicsGlyphSize; ++x) row[x] = (dots << x & 0x80) != 0 ? attribute : 0;
  }
}

void Bios::LoadFont(std::span<const std::uint8_t, sizeof(Font)> font) {
  std::copy(font.begin(), font.end(), machine_.vga.font.begin());
}

std::optional<Keystroke> Bios::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const Keystroke key = keys_.front();
  keys_.pop_front();
  return key;
}

void Bios::OnTimer() {
  Memory& memory = machine_.memory;
  memory.WriteDoubleWord(TickCount, (memory.ReadDoubleWord(TickCount) + 1) % TickCountsPerDay);
  machine_.Out(Port::InterruptCommand, EndOfInterrupt);
}

void Bios::OnKeyboard() {
  const auto [key, released] = machine_.keyboard.Current();
  // The interrupt is ended before the break key's is raised, since that handler may switch the
  // machine off, as the console's does.
  machine_.Out(Port::InterruptCommand, EndOfInterrupt);
  if (released) return;
  if (key.character == Key::Break) {
    // Break never enters the queue, so it gets through even when the queue is full. Other keys are
    // then dropped.
    machine_.vectors.Raise(Interrupt::BreakKey);
  } else if (keys_.size() < KeyBufferSize) {
    keys_.push_back(key);
  }
}

void Bios::OnKeyboardService(Registers& registers) {
  // Clearing the Enhanced bit makes 0x10 the same as 0x00, a read, and 0x11 the same as 0x01, a
  // test.
  const bool read = (registers.ax >> 8 & ~KeyboardFunction::Enhanced) == KeyboardFunction::Read;
  while (read && !HasKey()) machine_.Poll();
  // A read has waited until there is a key, so only a test can find none; AX is then left as it
  // was.
  registers.zero = !HasKey();
  if (registers.zero) return;
  const Keystroke key = keys_.front();
  registers.ax =
      static_cast<std::uint16_t>(key.scanCode << 8 | static_cast<std::uint8_t>(key.character));
  // A test leaves the key in the queue for a later read.
  if (read) keys_.pop_front();
}

}  // namespace pc
