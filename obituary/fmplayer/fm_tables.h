#pragma once

#include <array>
#include <cstdint>

namespace obituary {

// A frequency word is laid out like a channel's two frequency registers: the F-number in bits 0 to
// 9, the octave in bits 10 to 12, and then this bit.
inline constexpr std::uint16_t KeyOn = 0x2000;

// A note number has its semitone, from C, in the low four bits and its octave in the next three.
// The four semitones beyond B have no pitch.
inline constexpr std::array<std::uint16_t, 16> FnumTable{343, 363, 385, 408, 432, 458,
                                                         485, 514, 544, 577, 611, 647};

struct FmTables {
  // By volume and total level. A total level is an attenuation, so a smaller volume is louder.
  std::array<std::array<std::uint8_t, 64>, 64> volumes{};
  // The frequency word of each note number.
  std::array<std::uint16_t, 128> notes{};
};

constexpr FmTables BuildFmTables() {
  FmTables tables;
  for (std::size_t volume = 0; volume < tables.volumes.size(); ++volume) {
    for (std::size_t level = 0; level < tables.volumes[volume].size(); ++level) {
      tables.volumes[volume][level] = static_cast<std::uint8_t>(volume * level / 64);
    }
  }
  for (std::size_t note = 0; note < tables.notes.size(); ++note) {
    tables.notes[note] = static_cast<std::uint16_t>(FnumTable[note % 16] | note / 16 << 10);
  }
  return tables;
}

inline constexpr auto VolumeTable = BuildFmTables().volumes;
inline constexpr auto NoteTable = BuildFmTables().notes;

}  // namespace obituary
