/*
 * Sets palette entries, waits for the screen and the keyboard, and switches the cursor. The frame
 * timing rests on polling one status bit: first until it is set, then until it clears.
 */
#include "common/screen.h"

namespace common {
namespace {

// The high byte is the cursor's first scan line and the low byte its last. The two shapes differ
// only in bit 5 of the high byte, which hides the cursor.
constexpr std::uint16_t HiddenCursor = 0x2607;
constexpr std::uint16_t UnderlineCursor = 0x0607;

bool InRetrace(pc::Pc& pc) {
  return (pc.machine.In(pc::Port::VideoStatus) & pc::VerticalRetrace) != 0;
}

}  // namespace

void SetDacEntry(pc::Pc& pc, int index, int red, int green, int blue) {
  pc.machine.Out(pc::Port::DacWriteIndex, static_cast<std::uint8_t>(index));
  for (const int level : {red, green, blue}) {
    pc.machine.Out(pc::Port::DacData, static_cast<std::uint8_t>(level));
  }
}

void WaitRetrace(pc::Pc& pc) {
  // Called in the middle of a retrace, this passes at once, so a first wait can be shorter than a
  // frame.
  WaitRetraceStart(pc);
  while (InRetrace(pc)) pc.machine.Idle();
}

void WaitRetraces(pc::Pc& pc, int frames) {
  for (int frame = 0; frame < frames; ++frame) WaitRetrace(pc);
}

void WaitRetraceStart(pc::Pc& pc) {
  while (!InRetrace(pc)) pc.machine.Idle();
}

void WaitForKey(pc::Pc& pc) {
  while (!pc.console.KeyPressed()) continue;
}

void FlushKeyboard(pc::Pc& pc) { pc.bios.EmptyKeyboardBuffer(); }

void CursorOff(pc::Pc& pc) { pc.bios.SetCursorShape(HiddenCursor); }

void CursorOn(pc::Pc& pc) { pc.bios.SetCursorShape(UnderlineCursor); }

}  // namespace common
