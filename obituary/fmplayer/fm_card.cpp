/*
 * Drives the OPL2 through its index and data ports. All register writes go through FmWrite, which
 * waits after each of its two steps. Operator registers are found from a group and a channel's
 * offset, channel registers by adding the channel number. FmDetect also clears the keyboard split
 * and rhythm registers, so notes start from a known state.
 */
#include "obituary/fmplayer/fm_card.h"

#include <array>

#include "obituary/fmplayer/fm_tables.h"

namespace obituary {
namespace {

using pc::Port;

namespace Register {

constexpr int WaveformEnable = 0x01;
constexpr int FirstTimer = 0x02;
constexpr int TimerControl = 0x04;
constexpr int KeyboardSplit = 0x08;
constexpr int Rhythm = 0xBD;

// One for each operator.
constexpr int Character = 0x20;
constexpr int Level = 0x40;
constexpr int AttackDecay = 0x60;
constexpr int SustainRelease = 0x80;
constexpr int Waveform = 0xE0;

// One for each channel.
constexpr int FrequencyLow = 0xA0;
constexpr int FrequencyHigh = 0xB0;
constexpr int Connection = 0xC0;

}  // namespace Register

// Register::TimerControl.
constexpr int StopTimers = 0x60;
constexpr int ClearTimerFlags = 0x80;
constexpr int StartFirstTimer = 0x21;

// Register::FirstTimer: it runs out after 80 µs.
constexpr int ShortestCount = 0xFF;

// The status.
constexpr int TimerFlags = 0xE0;
constexpr int FirstTimerRanOut = 0xC0;

// Register::Level.
constexpr int KeyScaleLevel = 0xC0;
constexpr int TotalLevel = 0x3F;

constexpr int ReadsAfterIndex = 6;
constexpr int ReadsAfterData = 28;
constexpr int ReadsForTimer = 200;

// Register::Character of each channel's modulator.
constexpr std::array<int, FmCard::Channels> OperatorBase{0x20, 0x21, 0x22, 0x28, 0x29,
                                                         0x2A, 0x30, 0x31, 0x32};
constexpr int ToCarrier = 3;

// Places in a SongInstrument.
constexpr std::size_t DefaultVolumeByte = 2;
constexpr std::size_t FirstRegisterByte = 3;
constexpr std::size_t CarrierLevelByte = 6;

// The offsets already contain the Character group, so it is taken off again: Level on channel 3 is
// 0x28 + 0x40 - 0x20 = 0x48, and its carrier is at 0x4B.
int Modulator(int group, int channel) {
  return OperatorBase[channel] + group - Register::Character;
}

int Carrier(int group, int channel) { return Modulator(group, channel) + ToCarrier; }

std::uint8_t ActualVolume(SongInstrument instrument, std::uint8_t volume) {
  return volume == FmCard::DefaultVolume ? instrument[DefaultVolumeByte] : volume;
}

}  // namespace

// Volumes below 64 index the rows of VolumeTable, and 64 skips the table. The 0xFF marker is
// resolved first, so an instrument whose own default is out of range is refused as well.
bool FmCard::HasVolume(SongInstrument instrument, std::uint8_t volume) {
  return ActualVolume(instrument, volume) <= StoredVolume;
}

bool FmCard::FmDetect() {
  // Nothing ever enables the waveforms, so every operator plays a sine.
  FmWrite(Register::WaveformEnable, 0);
  FmWrite(Register::TimerControl, StopTimers);
  FmWrite(Register::TimerControl, ClearTimerFlags);
  // The flags have to read 0 here and 0xC0 once the timer has run out, so a port that gives the
  // same value both times fails.
  const int before = machine_.In(Port::FmIndex) & TimerFlags;
  FmWrite(Register::FirstTimer, ShortestCount);
  FmWrite(Register::TimerControl, StartFirstTimer);
  FmDelay(ReadsForTimer - 1);
  const int after = machine_.In(Port::FmIndex) & TimerFlags;
  if (before != 0 || after != FirstTimerRanOut) return false;

  FmSilenceAll();
  FmWrite(Register::KeyboardSplit, 0);
  FmWrite(Register::Rhythm, 0);
  return true;
}

void FmCard::FmSilenceChannel(int channel) {
  // The highest total level is the strongest attenuation. Both operators get it, because the
  // modulator is heard directly in the additive connection.
  FmWrite(Modulator(Register::Level, channel), TotalLevel);
  FmWrite(Carrier(Register::Level, channel), TotalLevel);
  FmWrite(Register::FrequencyHigh + channel, 0);
}

void FmCard::FmSilenceAll() {
  for (int channel = 0; channel < Channels; ++channel) FmSilenceChannel(channel);
}

void FmCard::FmSetFrequency(int channel, std::uint16_t frequency) {
  // The low byte goes first, because the high one carries the key bit and would start the note at
  // a half-changed pitch.
  FmWrite(Register::FrequencyLow + channel, frequency & 0xFF);
  FmWrite(Register::FrequencyHigh + channel, frequency >> 8);
}

void FmCard::FmKeyOn(int channel, std::uint16_t frequency) {
  // The chip starts an envelope when the key bit goes from 0 to 1, so the bit has to be cleared
  // first.
  FmWrite(Register::FrequencyHigh + channel, 0);
  FmSetFrequency(channel, frequency);
}

void FmCard::FmLoadInstrument(int channel, SongInstrument instrument, std::uint8_t volume) {
  pc::ByteReader bytes{instrument.subspan(FirstRegisterByte)};
  // The order of the groups has to match the instrument's bytes 3 to 12, two for each group; byte
  // 13 is left for Connection.
  for (const int group : {Register::Character, Register::Level, Register::AttackDecay,
                          Register::SustainRelease, Register::Waveform}) {
    FmWriteOperatorPair(Modulator(group, channel), bytes);
  }
  FmWriteNextByte(Register::Connection + channel, bytes);

  const std::uint8_t actual = ActualVolume(instrument, volume);
  if (actual == StoredVolume) return;
  const std::uint8_t stored = instrument[CarrierLevelByte];
  // Only the low six bits are scaled. A stored 0x50 at volume 32 keeps 0x40 and turns its level 16
  // into 32 × 16 / 64 = 8, so 0x48 is written.
  FmWrite(Carrier(Register::Level, channel),
          (stored & KeyScaleLevel) | VolumeTable[actual][stored & TotalLevel]);
}

void FmCard::FmWrite(int index, int value) {
  machine_.Out(Port::FmIndex, static_cast<std::uint8_t>(index));
  FmDelay(ReadsAfterIndex);
  machine_.Out(Port::FmData, static_cast<std::uint8_t>(value));
  FmDelay(ReadsAfterData);
}

void FmCard::FmDelay(int count) {
  for (int read = 0; read < count; ++read) machine_.In(Port::FmIndex);
}

void FmCard::FmWriteOperatorPair(int modulatorIndex, pc::ByteReader& bytes) {
  FmWriteNextByte(modulatorIndex, bytes);
  FmWriteNextByte(modulatorIndex + ToCarrier, bytes);
}

}  // namespace obituary
