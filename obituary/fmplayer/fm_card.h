#pragma once

#include <cstdint>
#include <span>

#include "platform/base/bytes.h"
#include "platform/hardware/machine.h"

namespace obituary {

// Two bytes that nobody reads, the default volume, five pairs of operator registers with the
// modulator first, and the channel's feedback and connection.
using SongInstrument = std::span<const std::uint8_t, 14>;

// Every access to the OPL2, in its plain mode of nine channels with two operators each. A register
// is written in two steps, so the main program keeps off while the player's interrupt is installed.
class FmCard {
 public:
  static constexpr int Channels = 9;

  // Leaves the carrier as the instrument has it. Every smaller volume is louder.
  static constexpr std::uint8_t StoredVolume = 64;
  // Stands for the instrument's default.
  static constexpr std::uint8_t DefaultVolume = 0xFF;

  explicit FmCard(pc::Machine& machine) : machine_{machine} {}

  // Whether FmLoadInstrument may be given this pair.
  static bool HasVolume(SongInstrument instrument, std::uint8_t volume);

  // A card that answers is left silent.
  bool FmDetect();

  void FmSilenceChannel(int channel);
  void FmSilenceAll();

  void FmSetFrequency(int channel, std::uint16_t frequency);
  // Starts the envelope afresh, provided that the frequency word has KeyOn set.
  void FmKeyOn(int channel, std::uint16_t frequency);
  void FmLoadInstrument(int channel, SongInstrument instrument, std::uint8_t volume);

 private:
  void FmWrite(int index, int value);
  // The chip's waits are counted in reads of its status, which take as long on every processor.
  void FmDelay(int count);
  void FmWriteNextByte(int index, pc::ByteReader& bytes) { FmWrite(index, bytes.Byte()); }
  void FmWriteOperatorPair(int modulatorIndex, pc::ByteReader& bytes);

  pc::Machine& machine_;
};

}  // namespace obituary
