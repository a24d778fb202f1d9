#include "platform/hardware/vga.h"

#include <algorithm>

namespace pc {
namespace {

// Sequencer 04h, memory mode: bit 3 chains the four planes.
constexpr int MemoryMode = 0x04;
constexpr int Chain4 = 0x08;
// CRT controller 09h, maximum scan line: bits 0 to 4 are one less than the lines in a row.
constexpr int MaximumScanLine = 0x09;
constexpr int RowHeightBits = 0x1F;
// CRT controller 14h, underline location: bit 6 addresses memory in double words.
constexpr int UnderlineLocation = 0x14;
constexpr int DoubleWordMode = 0x40;
// CRT controller 17h, mode control: bit 6 addresses memory in bytes.
constexpr int ModeControl = 0x17;
constexpr int ByteMode = 0x40;

constexpr int DacBits = 0x3F;
constexpr unsigned FramesPerBlink = 16;

template <typename Value>
bool Update(Value& shown, const Value& current) {
  if (shown == current) return false;
  shown = current;
  return true;
}

}  // namespace

void Vga::SetMode(VideoMode mode) {
  mode_ = mode;
  // As in mode 13h. The text modes do not consult them.
  sequencer_.values[MemoryMode] = 0x0E;
  crtc_.values[MaximumScanLine] = 0x41;
  crtc_.values[UnderlineLocation] = 0x40;
  crtc_.values[ModeControl] = 0xA3;
}

void Vga::Write(Port port, std::uint8_t value) {
  switch (port) {
    case Port::SequencerIndex: sequencer_.index = value; break;
    case Port::SequencerData: sequencer_.values[sequencer_.index] = value; break;
    case Port::CrtcIndex: crtc_.index = value; break;
    case Port::CrtcData: crtc_.values[crtc_.index] = value; break;
    case Port::DacReadIndex: dacReadPlace_ = 3 * value; break;
    case Port::DacWriteIndex: dacWritePlace_ = 3 * value; break;
    case Port::DacData: palette[dacWritePlace_++ % palette.size()] = value & DacBits; break;
    default: break;
  }
}

std::uint8_t Vga::ReadDac() { return palette[dacReadPlace_++ % palette.size()]; }

const Frame* Vga::Scan() {
  const bool text = mode_ != VideoMode::Graphics;
  const bool blink = frameCount_++ / FramesPerBlink % 2 == 0;
  const std::optional<int> cursor =
      text && cursorVisible && blink ? std::optional{cursorCell} : std::nullopt;

  bool changed = Update(frame_.layout, Layout());
  changed |= Update(frame_.palette, palette);
  changed |= Update(frame_.font, font);
  changed |= Update(frame_.cursorCell, cursor);
  changed |= Update(frame_.pointerCell, text ? pointerCell : std::nullopt);

  const std::span<std::uint8_t> shown =
      text ? Cells() : memory_.Block(GraphicsMemory, frame_.layout.columns * frame_.layout.Rows());
  if (!std::equal(shown.begin(), shown.end(), frame_.memory.begin(), frame_.memory.end())) {
    frame_.memory.assign(shown.begin(), shown.end());
    changed = true;
  }
  return changed ? &frame_ : nullptr;
}

Frame::Layout Vga::Layout() const {
  if (mode_ != VideoMode::Graphics) return {Frame::Kind::Text, Columns(), GlyphHeight};
  const bool blocks = (sequencer_.values[MemoryMode] & Chain4) == 0 &&
                      (crtc_.values[UnderlineLocation] & DoubleWordMode) == 0 &&
                      (crtc_.values[ModeControl] & ByteMode) != 0;
  if (!blocks) return {Frame::Kind::Graphics, GraphicsWidth, ScanLines / GraphicsHeight};
  return {Frame::Kind::Graphics, BlockColumns, (crtc_.values[MaximumScanLine] & RowHeightBits) + 1};
}

}  // namespace pc
