// The input and output ports that answer. Every other one reads as FFh.
#pragma once

#include <cstdint>

namespace pc {

enum class Port : std::uint16_t {
  InterruptCommand = 0x20,
  InterruptMask = 0x21,
  TimerCount = 0x40,
  TimerControl = 0x43,
  KeyboardData = 0x60,
  SpeakerControl = 0x61,
  FmIndex = 0x388,  // Reads as the chip's status.
  FmData = 0x389,
  SequencerIndex = 0x3C4,
  SequencerData = 0x3C5,
  DacReadIndex = 0x3C7,
  DacWriteIndex = 0x3C8,
  DacData = 0x3C9,
  CrtcIndex = 0x3D4,
  CrtcData = 0x3D5,
  VideoStatus = 0x3DA,
};

inline constexpr std::uint8_t NothingAnswers = 0xFF;

// Port::InterruptCommand.
inline constexpr std::uint8_t EndOfInterrupt = 0x20;

// Port::InterruptMask.
inline constexpr std::uint8_t TimerLine = 0x01;
inline constexpr std::uint8_t KeyboardLine = 0x02;

// Port::TimerControl: channel 0, with its count given as the low byte and then the high byte.
inline constexpr std::uint8_t TimerRateGenerator = 0x34;
inline constexpr std::uint8_t TimerSquareWave = 0x36;

// Port::SpeakerControl.
inline constexpr std::uint8_t SpeakerGate = 0x01;
inline constexpr std::uint8_t SpeakerData = 0x02;

// Port::VideoStatus.
inline constexpr std::uint8_t VerticalRetrace = 0x08;

}  // namespace pc
