#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/ticks.h"
#include "platform/hardware/mixer.h"

class CEmuopl;

namespace pc {

// An OPL2. The library's core makes the sound; the status and the two timers are kept here, on the
// machine's clock. Not modelled: the waits that the real chip needs after a write.
class FmChip final : public SoundSource {
 public:
  explicit FmChip(Mixer& mixer);
  ~FmChip() override;

  std::uint8_t Status(Ticks now);
  void WriteIndex(std::uint8_t index) { index_ = index; }
  void WriteData(std::uint8_t value, Ticks now);

  void RenderUntil(Ticks now) override;

 private:
  struct Countdown {
    Ticks step;
    std::uint8_t flag;      // Its bit in the status, and its mask bit in register 04h.
    std::uint8_t startBit;  // In register 04h.
    std::uint8_t preset = 0;
    Ticks due = Never;

    Ticks Period() const { return (256 - preset) * step; }
  };

  void RunTimers(Ticks now);
  void ControlTimers(std::uint8_t value, Ticks now);

  std::uint8_t index_ = 0;
  std::uint8_t flags_ = 0;
  std::uint8_t masks_ = 0;
  std::array<Countdown, 2> timers_{Countdown{ToTicks(Seconds{80e-6}), 0x40, 0x01},
                                   Countdown{ToTicks(Seconds{320e-6}), 0x20, 0x02}};
  std::unique_ptr<CEmuopl> core_;  // Made at the first write, since most programs never need it.
  std::vector<std::int16_t> rendered_;
};

}  // namespace pc
