#pragma once

#include <string>
#include <utility>

#include "grumblix/speech/speech_params.h"
#include "tests/support/scripted_pc.h"

namespace tests {

// Knows a sample by the timer's change of pace, and looks up the name that was last asked for.
class Listener {
 public:
  explicit Listener(ScriptedPc& pc) : machine_{pc.system.machine} {
    machine_.onOut = [this](pc::Port port, std::uint8_t value) {
      if (port != pc::Port::TimerCount) return;
      const pc::Ticks sinceChange = machine_.Now() - std::exchange(lastChange_, machine_.Now());
      if (value == 0) return;
      silence_ += sinceChange;
      heard_ += (heard_.empty() ? "" : " ") + grumblix::SlbCopyName(machine_.memory).Utf8();
    };
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() { machine_.onOut = nullptr; }

  bool Speaking() const { return machine_.timer.period != pc::Timer::LongestPeriod; }

  // The names of the samples begun since the last call, with blanks between them.
  std::string Heard() { return std::exchange(heard_, {}); }

  // The seconds without speech since the last call. Not to be asked during a sample.
  double Silence() {
    silence_ += machine_.Now() - std::exchange(lastChange_, machine_.Now());
    return pc::Seconds{std::exchange(silence_, {})}.count();
  }

 private:
  pc::Machine& machine_;
  std::string heard_;
  pc::Ticks lastChange_{};
  pc::Ticks silence_{};
};

}  // namespace tests
