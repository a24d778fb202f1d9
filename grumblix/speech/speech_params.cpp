/*
 * Reads and writes words of the parameter block, and follows the pointer and segments in it to the
 * caller's name and buffers.
 */
#include "grumblix/speech/speech_params.h"

namespace grumblix {

std::uint16_t SlbGetParam(const pc::Memory& memory, pc::FarAddress field) {
  return memory.ReadWord(field);
}

void SlbPutParam(pc::Memory& memory, pc::FarAddress field, std::uint16_t word) {
  memory.WriteWord(field, word);
}

pc::Text SlbCopyName(const pc::Memory& memory) {
  const pc::FarAddress name = memory.ReadPointer(Param::NamePointer);
  pc::Text copy;
  while (copy.Length() < LongestName) {
    const std::uint8_t code = memory.ReadByte(name + copy.Length());
    if (code == 0) break;
    copy += static_cast<char>(code);
  }
  return copy;
}

std::span<std::uint8_t> CallersBuffer(pc::Memory& memory, pc::FarAddress field) {
  // The field holds a segment alone, so the buffer starts at offset 0 and ends at FFFEh.
  return memory.Block({SlbGetParam(memory, field), 0}, LargestSample);
}

}  // namespace grumblix
