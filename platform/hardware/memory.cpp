/*
 * Builds the wider numbers from single bytes at addresses that wrap, so a word at offset FFFFh has
 * its high byte at offset 0 of the same segment.
 */
#include "platform/hardware/memory.h"

#include <algorithm>

namespace pc {

std::span<std::uint8_t> Memory::Block(FarAddress address, std::size_t size) {
  // No wrap here: a block runs on past the end of its segment. The highest address, FFFF:FFFF, is
  // 10FFEFh, and 10000h bytes from there still end below the array's size of 120000h.
  return std::span{bytes_}.subspan(address.Linear(), std::min(size, SegmentSize));
}

std::uint16_t Memory::ReadWord(FarAddress address) const {
  return static_cast<std::uint16_t>(ReadByte(address) | ReadByte(address + 1) << 8);
}

std::uint32_t Memory::ReadDoubleWord(FarAddress address) const {
  return ReadWord(address) | std::uint32_t{ReadWord(address + 2)} << 16;
}

FarAddress Memory::ReadPointer(FarAddress address) const {
  return {.segment = ReadWord(address + 2), .offset = ReadWord(address)};
}

void Memory::WriteWord(FarAddress address, std::uint16_t word) {
  WriteByte(address, static_cast<std::uint8_t>(word));
  WriteByte(address + 1, static_cast<std::uint8_t>(word >> 8));
}

void Memory::WriteDoubleWord(FarAddress address, std::uint32_t doubleWord) {
  WriteWord(address, static_cast<std::uint16_t>(doubleWord));
  WriteWord(address + 2, static_cast<std::uint16_t>(doubleWord >> 16));
}

void Memory::WritePointer(FarAddress address, FarAddress pointer) {
  WriteWord(address, pointer.offset);
  WriteWord(address + 2, pointer.segment);
}

}  // namespace pc
