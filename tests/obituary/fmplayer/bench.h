// Hand-made songs, and a player whose every write to the chip is noted.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "obituary/fmplayer/fm_player.h"
#include "tests/support/scripted_pc.h"

namespace tests {

// Instrument 1 is a sine that holds, and instrument 2 one that dies away within half a second.
// Instrument 3 has a default volume that does not exist.
inline constexpr auto Instruments = std::to_array<std::uint8_t>({
    0, 0, 64, 0x21, 0x21, 0x3F, 0x00, 0x00, 0xF0, 0x0F, 0x0F, 0, 0, 1,  //
    0, 0, 64, 0x01, 0x01, 0x3F, 0x00, 0x00, 0xF8, 0x0F, 0xF8, 0, 0, 1,  //
    0, 0, 65, 0x21, 0x21, 0x3F, 0x00, 0x00, 0xF0, 0x0F, 0x0F, 0, 0, 1,
});

// The patterns are given as the bytes of their rows.
inline pc::Bytes Song(std::uint8_t multiplier, const pc::Bytes& orders,
                      const std::vector<pc::Bytes>& patterns) {
  pc::Bytes song{multiplier, 1, static_cast<std::uint8_t>(orders.size()), 3};
  song.insert(song.end(), orders.begin(), orders.end());
  song.insert(song.end(), Instruments.begin(), Instruments.end());
  for (const pc::Bytes& rows : patterns) {
    song.insert(song.end(), {static_cast<std::uint8_t>(rows.size() + 2), 0});
    song.insert(song.end(), rows.begin(), rows.end());
  }
  return song;
}

// Fills a pattern up with empty rows. None of the given bytes may be an operand of 0.
inline pc::Bytes Whole(pc::Bytes rows) {
  rows.resize(rows.size() + 64 - std::count(rows.begin(), rows.end(), 0));
  return rows;
}

struct Bench {
  static constexpr pc::Ticks Interrupt{12'428};

  // A register in the high byte and its value in the low.
  using Writes = std::vector<int>;

  explicit Bench(const Setup& setup = {}) : pc{setup} {
    machine.onOut = [this, index = 0](pc::Port port, std::uint8_t value) mutable {
      if (port == pc::Port::FmIndex) index = value;
      if (port != pc::Port::FmData) return;
      writes.push_back(index << 8 | value);
      if (index >= 0xB0 && index <= 0xBC && (value & 0x20) != 0) {
        channels.push_back(index - 0xB0);
        moments.push_back(machine.Now());
      }
    };
  }
  ~Bench() { machine.onOut = nullptr; }

  void Play(const pc::Bytes& bytes) {
    file = bytes;
    song.StartSong(file);
    player.StartPlayer();
    start = machine.timer.nextInterrupt;
  }
  void WaitInterrupts(int count) { machine.Wait(count * Interrupt); }

  // The interrupt in which each note was keyed on, counted from 0.
  std::vector<double> NoteTimes() const {
    std::vector<double> times;
    for (const pc::Ticks moment : moments) times.push_back((moment - start) / (1.0 * Interrupt));
    return times;
  }

  ScriptedPc pc;
  pc::Machine& machine = pc.system.machine;
  pc::Bytes file;
  pc::Ticks start{};
  Writes writes;
  std::vector<int> channels;
  std::vector<pc::Ticks> moments;
  int complaints = 0;
  obituary::FmCard card{machine};
  obituary::SongState song{card, [this] { ++complaints; }};
  obituary::FmPlayer player{machine, card, song};
};

}  // namespace tests
