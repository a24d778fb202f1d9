#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/base/ticks.h"
#include "platform/host/frame.h"
#include "platform/host/input.h"

namespace pc {

// Sound is mono, with 16 bits a sample.
inline constexpr int SampleRate = 48'000;

// The one seam between the machine and the world. Once a display frame the machine shows what
// changed, queues the frame's sound, waits for the world to catch up, and takes its input.
// All text here is UTF-8.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  virtual void ShowFrame(const Frame& frame) = 0;
  virtual bool HasSoundDevice() const = 0;
  virtual void QueueSound(std::span<const std::int16_t> samples) = 0;
  virtual void WaitUntil(Ticks moment) = 0;
  virtual std::optional<Input> TakeInput() = 0;

  // The time on the wall clock, counted from the local midnight that began 1970.
  virtual std::chrono::milliseconds LocalTime() const = 0;

  virtual void Print(const std::string& printout) = 0;
  virtual void WriteOutput(const std::string& text) = 0;
  virtual void Warn(const std::string& line) = 0;
};

}  // namespace pc
