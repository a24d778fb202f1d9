/*
 * Plays a sample from the timer interrupt while the caller idles until Done. The constructor takes
 * over the hardware and clears playDone_ last, and either the timer's handler after the last bit
 * or the keyboard's handler at a key sets it again. The destructor then restores the hardware and
 * makes up for the time the BIOS's clock has lost.
 */
#include "grumblix/speech/playback.h"

#include "platform/services/bios.h"

namespace grumblix {
namespace {

using pc::Interrupt;
using pc::Port;

// The timer counts 1,193,182 times a second, and 1,193,182 / 72 = 16,572.
constexpr std::uint16_t BitPeriod = 72;  // 16,572 bits a second.
// The timer takes 0 as 65,536, the BIOS's usual 18.2 interrupts a second.
constexpr std::uint16_t StandardPeriod = 0;
constexpr int BitsPerByte = 8;
constexpr std::uint8_t TopBit = 0x80;

// Port::InterruptMask.
constexpr std::uint8_t OtherLines = 0xFF ^ pc::TimerLine ^ pc::KeyboardLine;

// Port::SpeakerControl. The gate stays shut, so the data bit alone moves the cone.
constexpr std::uint8_t ConeIn = 0x48;
constexpr std::uint8_t ConeOut = ConeIn | pc::SpeakerData;
constexpr std::uint8_t KeyboardAcknowledge = 0x80;
constexpr std::uint8_t OtherThanSpeaker = 0xFF ^ pc::SpeakerGate ^ pc::SpeakerData;

// Port::KeyboardData. The codes above are releases and prefixes.
constexpr std::uint8_t LastPressCode = 0x80;

}  // namespace

Playback::Playback(pc::Machine& machine, pc::ByteView sample, bool keyStop)
    : machine_{machine},
      sample_{sample},
      keyStop_{keyStop},
      savedShiftState_{machine.memory.ReadWord(pc::ShiftState)} {
  if (keyStop_) {
    SpkFlushKeyboard();
    machine_.vectors.Set(Interrupt::Keyboard, keyboardIsr_.Address());
  }
  // Other devices are shut out so that their interrupts cannot delay a bit.
  Mask(OtherLines);
  // From here on the handler may run, but while playDone_ is still true it merely acknowledges the
  // interrupt.
  machine_.vectors.Set(Interrupt::Timer, timerIsr_.Address());
  machine_.DisableInterrupts();
  machine_.ProgramTimer(pc::TimerRateGenerator, BitPeriod);
  machine_.EnableInterrupts();
  // Without key-stop a key has to wait until the destructor restores the mask.
  if (!keyStop_) Mask(pc::KeyboardLine);

  // A key may have come already, and is then not to be forgotten.
  if (sample_.empty() || stoppedByKey_) return;
  // The first byte must be in place before playDone_ is cleared, as the next interrupt may come
  // between the two.
  currentByte_ = sample_.front();
  playDone_ = false;
}

Playback::~Playback() {
  SpkRestoreTimer();
  if (keyStop_) machine_.vectors.Set(Interrupt::Keyboard, oldKeyboardVector_);
  if (stoppedByKey_) SpkFlushKeyboard();
  machine_.Out(Port::InterruptMask, savedPicMask_);
  machine_.Out(Port::SpeakerControl, savedSpeakerPort_ & OtherThanSpeaker);
  // The BIOS may have missed a shift key going down or up, so its state goes back to what it was
  // before.
  machine_.memory.WriteWord(pc::ShiftState, savedShiftState_);
}

// The BIOS's handler is not chained, so its clock stands still meanwhile.
void Playback::SpkTimerIsr() {
  if (!playDone_) {
    // A byte of A0h, or 10100000 in binary, puts the cone out, in, out, and then in for five more
    // bits.
    machine_.Out(Port::SpeakerControl, (currentByte_ & TopBit) != 0 ? ConeOut : ConeIn);
    currentByte_ = static_cast<std::uint8_t>(currentByte_ << 1);
    if (++bitCount_ == BitsPerByte) {
      bitCount_ = 0;
      playDone_ = ++byteIndex_ == sample_.size();
      if (!playDone_) currentByte_ = sample_[byteIndex_];
    }
  }
  // Needed after the last bit too, because the timer keeps interrupting until the destructor stops
  // it.
  machine_.Out(Port::InterruptCommand, pc::EndOfInterrupt);
}

// No key reaches the BIOS, not even Ctrl-Break.
void Playback::SpkKeyboardIsr() {
  if (machine_.In(Port::KeyboardData) <= LastPressCode) {
    playDone_ = true;
    stoppedByKey_ = true;
  }
  SpkAckKeyboard();
}

void Playback::SpkAckKeyboard() {
  const std::uint8_t control = machine_.In(Port::SpeakerControl);
  // Raising this bit and lowering it again tells the keyboard that its code has been read.
  machine_.Out(Port::SpeakerControl, control | KeyboardAcknowledge);
  machine_.Out(Port::SpeakerControl, control);
  machine_.DisableInterrupts();
  machine_.Out(Port::InterruptCommand, pc::EndOfInterrupt);
  machine_.EnableInterrupts();
}

void Playback::SpkRestoreTimer() {
  machine_.DisableInterrupts();
  // The line stays shut until the old vector is back, so the BIOS's handler is not called at the
  // fast rate.
  Mask(pc::TimerLine);
  machine_.EnableInterrupts();
  machine_.ProgramTimer(pc::TimerRateGenerator, StandardPeriod);

  machine_.DisableInterrupts();
  machine_.vectors.Set(Interrupt::Timer, oldTimerVector_);
  // This opens both the timer's and the keyboard's line. The destructor writes the saved mask
  // afterwards.
  machine_.Out(Port::InterruptMask, machine_.In(Port::InterruptMask) & OtherLines);
  machine_.EnableInterrupts();
  SpkFixBiosClock();
}

void Playback::SpkFixBiosClock() {
  // After 10,000 bytes this is 10,000 * 8 * 72 = 5,760,000 ticks, or 87 whole periods of 65,536.
  // The bits of an unfinished byte are not counted.
  const pc::Ticks played{byteIndex_ * BitsPerByte * BitPeriod};
  const auto missed = static_cast<std::uint32_t>(played / pc::Timer::LongestPeriod);
  machine_.DisableInterrupts();
  // The BIOS's handler is installed again and changes the same count, so interrupts stay off from
  // the read to the write.
  const std::uint32_t count = machine_.memory.ReadDoubleWord(pc::TickCount) + missed;
  machine_.memory.WriteDoubleWord(pc::TickCount, count % pc::TickCountsPerDay);
  machine_.EnableInterrupts();
}

void Playback::SpkFlushKeyboard() {
  const bool enhanced = (machine_.memory.ReadByte(pc::KeyboardFlags) & pc::EnhancedKeyboard) != 0;
  const int functionBase = enhanced ? pc::KeyboardFunction::Enhanced : 0;
  // The function goes into AH. Test leaves the key in the buffer and Read removes it, but Read
  // would wait for a key if the buffer were empty, so Test has to come first.
  const auto call = [&](int function) {
    const auto ax = static_cast<std::uint16_t>((functionBase + function) << 8);
    return machine_.vectors.Raise(Interrupt::KeyboardService, {.ax = ax});
  };
  while (!call(pc::KeyboardFunction::Test).zero) call(pc::KeyboardFunction::Read);
}

void Playback::Mask(std::uint8_t lines) {
  machine_.Out(Port::InterruptMask, machine_.In(Port::InterruptMask) | lines);
}

}  // namespace grumblix
