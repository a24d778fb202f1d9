#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace tests {

using Sound = std::vector<std::int16_t>;

// A world that never sleeps, gives the input it was told to, and keeps what comes out.
class ScriptedHost final : public pc::Host {
 public:
  explicit ScriptedHost(std::chrono::milliseconds startTime) : startTime_{startTime} {}

  // The input arrives with the first frame that ends at `moment` or later.
  void Schedule(pc::Ticks moment, const pc::Input& input) { script_.emplace(moment, input); }

  void ShowFrame(const pc::Frame& shown) override { frame = shown; }
  bool HasSoundDevice() const override { return soundDevice; }
  void QueueSound(std::span<const std::int16_t> samples) override;
  void WaitUntil(pc::Ticks moment) override;
  std::optional<pc::Input> TakeInput() override;
  std::chrono::milliseconds LocalTime() const override { return startTime_; }
  void Print(const std::string& printout) override { printouts.push_back(printout); }
  void WriteOutput(const std::string& text) override { output += text; }
  void Warn(const std::string& line) override { warnings.push_back(line); }

  bool soundDevice = true;
  bool recording = false;
  std::function<void()> onFrame;  // After the frame is shown, and before its input is taken.

  pc::Frame frame;
  Sound sound;
  std::vector<std::string> printouts;
  std::string output;
  std::vector<std::string> warnings;

 private:
  std::chrono::milliseconds startTime_;
  pc::Ticks now_{0};
  std::multimap<pc::Ticks, pc::Input> script_;
};

}  // namespace tests
