#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/hardware/memory.h"
#include "platform/hardware/ports.h"
#include "platform/host/frame.h"

namespace pc {

enum class VideoMode : std::uint8_t { Text40 = 0x01, Text80 = 0x03, Graphics = 0x13 };

inline constexpr FarAddress GraphicsMemory{0xA000, 0};
inline constexpr FarAddress TextMemory{0xB800, 0};

// The video card: two text modes, mode 13h, and mode 13h unchained, in which every byte is a block
// four pixels wide, since every write reaches all four planes.
// Not modelled: pages, blinking text, writes to single planes, and the shape of the cursor.
class Vga {
 public:
  explicit Vga(Memory& memory) : memory_{memory} {}

  // Sets the registers only. Memory, palette and font are the BIOS's business.
  void SetMode(VideoMode mode);
  VideoMode Mode() const { return mode_; }
  int Columns() const { return mode_ == VideoMode::Text80 ? TextColumns : TextColumns / 2; }

  // A character and an attribute for each cell of the text screen.
  std::span<std::uint8_t> Cells() { return memory_.Block(TextMemory, 2 * Columns() * TextRows); }
  std::span<std::uint8_t> Pixels() { return memory_.Block(GraphicsMemory, GraphicsSize); }

  void Write(Port port, std::uint8_t value);
  std::uint8_t ReadDac();

  // Scans the screen out once. Returns the frame only if it differs from the one before.
  const Frame* Scan();

  Palette palette{};
  Font font{};
  int cursorCell = 0;
  bool cursorVisible = true;
  std::optional<int> pointerCell;

 private:
  struct RegisterFile {
    std::uint8_t index = 0;
    std::array<std::uint8_t, 256> values{};
  };

  Frame::Layout Layout() const;

  Memory& memory_;
  VideoMode mode_ = VideoMode::Text80;
  RegisterFile sequencer_;
  RegisterFile crtc_;
  std::size_t dacReadPlace_ = 0;
  std::size_t dacWritePlace_ = 0;
  unsigned frameCount_ = 0;
  Frame frame_;
};

}  // namespace pc
