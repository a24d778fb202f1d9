#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"
#include "platform/hardware/machine.h"

namespace grumblix {

// One sample on its way to the speaker, a bit at each timer interrupt, the highest bit first.
// For as long as it lives it owns the timer, the interrupt mask and the speaker, and with key-stop
// the keyboard. It gives them back however it ends.
class Playback {
 public:
  Playback(pc::Machine& machine, pc::ByteView sample, bool keyStop);
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback();

  bool Done() const { return playDone_; }
  bool StoppedByKey() const { return stoppedByKey_; }

 private:
  void SpkTimerIsr();
  void SpkKeyboardIsr();
  void SpkAckKeyboard();
  void SpkRestoreTimer();
  void SpkFixBiosClock();
  void SpkFlushKeyboard();
  void Mask(std::uint8_t lines);

  pc::Machine& machine_;
  pc::ByteView sample_;
  bool keyStop_;

  std::uint8_t savedSpeakerPort_ = machine_.In(pc::Port::SpeakerControl);
  std::uint8_t savedPicMask_ = machine_.In(pc::Port::InterruptMask);
  std::uint16_t savedShiftState_;
  pc::FarAddress oldTimerVector_ = machine_.vectors.Get(pc::Interrupt::Timer);
  pc::FarAddress oldKeyboardVector_ = machine_.vectors.Get(pc::Interrupt::Keyboard);

  std::size_t byteIndex_ = 0;  // Which is also the number of whole bytes played.
  int bitCount_ = 0;
  std::uint8_t currentByte_ = 0;
  bool playDone_ = true;
  bool stoppedByKey_ = false;

  pc::Handler timerIsr_{machine_.vectors, [this](pc::Registers&) { SpkTimerIsr(); }};
  pc::Handler keyboardIsr_{machine_.vectors, [this](pc::Registers&) { SpkKeyboardIsr(); }};
};

}  // namespace grumblix
