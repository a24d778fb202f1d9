#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

struct FarAddress {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  constexpr std::size_t Linear() const { return std::size_t{segment} * 16 + offset; }

  // Wraps within the segment, as the processor does.
  constexpr FarAddress operator+(int distance) const {
    return {segment, static_cast<std::uint16_t>(offset + distance)};
  }
  bool operator==(const FarAddress&) const = default;
};

// The real-mode address space, all of it writable. Numbers are little-endian.
class Memory {
 public:
  static constexpr std::size_t SegmentSize = 0x1'0000;

  // A block of up to SegmentSize bytes fits at every address; a longer one is cut to that.
  std::span<std::uint8_t> Block(FarAddress address, std::size_t size);

  std::uint8_t ReadByte(FarAddress address) const { return bytes_[address.Linear()]; }
  std::uint16_t ReadWord(FarAddress address) const;
  std::uint32_t ReadDoubleWord(FarAddress address) const;
  FarAddress ReadPointer(FarAddress address) const;

  void WriteByte(FarAddress address, std::uint8_t byte) { bytes_[address.Linear()] = byte; }
  void WriteWord(FarAddress address, std::uint16_t word);
  void WriteDoubleWord(FarAddress address, std::uint32_t doubleWord);
  void WritePointer(FarAddress address, FarAddress pointer);

 private:
  static constexpr std::size_t Size = 0x10'0000 + 2 * SegmentSize;

  std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(Size);
};

}  // namespace pc
