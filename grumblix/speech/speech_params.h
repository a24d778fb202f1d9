// The entries of the speech package take no arguments and return nothing. All that passes between
// them and their caller goes through one block in the BIOS's inter-application area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/text.h"
#include "platform/hardware/memory.h"

namespace grumblix {

// Eight words, of which the last is reserved. Nobody clears them.
inline constexpr pc::FarAddress SpeechParams{0, 0x04F0};

namespace Param {

inline constexpr pc::FarAddress NamePointer = SpeechParams + 0;  // To a name that ends in a zero.
inline constexpr pc::FarAddress SampleIndex = SpeechParams + 4;  // Counts from 1.
inline constexpr pc::FarAddress SampleLength = SpeechParams + 6;
inline constexpr pc::FarAddress PackedSegment = SpeechParams + 8;
inline constexpr pc::FarAddress SampleSegment = SpeechParams + 10;
inline constexpr pc::FarAddress Result = SpeechParams + 12;

}  // namespace Param

// From 1 to 255 it is the code of a critical error, and above that DosFailure plus DOS's code.
enum class SpeechResult : std::int16_t {
  NotASample = -7,
  NotFound = -3,  // Or found damaged.
  NoLibrary = -1,
  Success = 0,
  DosFailure = 256,
};

// What each of the caller's two buffers must hold.
inline constexpr std::size_t LargestSample = 65'535;
inline constexpr int LongestName = 64;

std::uint16_t SlbGetParam(const pc::Memory& memory, pc::FarAddress field);
void SlbPutParam(pc::Memory& memory, pc::FarAddress field, std::uint16_t word);

// The name at Param::NamePointer, cut to LongestName.
pc::Text SlbCopyName(const pc::Memory& memory);

// The buffer whose segment `field` holds.
std::span<std::uint8_t> CallersBuffer(pc::Memory& memory, pc::FarAddress field);

}  // namespace grumblix
