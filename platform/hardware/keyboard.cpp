/*
 * Queues presses, repeats and releases as messages until the machine delivers them, one for each
 * keyboard interrupt; Data() then encodes the delivered message, not the newest one.
 */
#include "platform/hardware/keyboard.h"

namespace pc {
namespace {

constexpr Ticks RepeatDelay{TicksPerSecond / 4};
constexpr Ticks RepeatPeriod{TicksPerSecond / 30};
constexpr std::size_t Capacity = 32;
constexpr int AnyCharacterKey = 0x39;
constexpr int ReleaseBit = 0x80;

}  // namespace

void Keyboard::Press(Keystroke key, Ticks now) {
  held_ = key;
  nextRepeat_ = key.character == Key::Break ? Never : now + RepeatDelay;
  Send({key});
}

void Keyboard::Release() {
  StopRepeating();
  Send({held_, true});
}

void Keyboard::Repeat() {
  // Counted from the moment that was due, so the rate stays even.
  nextRepeat_ += RepeatPeriod;
  Send({held_});
}

void Keyboard::Deliver() {
  if (waiting_.empty()) return;
  current_ = waiting_.front();
  waiting_.pop_front();
}

std::uint8_t Keyboard::Data() const {
  const int code =
      current_.key.character == Key::Extended ? current_.key.scanCode : AnyCharacterKey;
  return static_cast<std::uint8_t>(code | (current_.released ? ReleaseBit : 0));
}

void Keyboard::Send(const Message& message) {
  // With 32 messages waiting, a new one is lost, be it a press, a repeat or a release.
  if (waiting_.size() < Capacity) waiting_.push_back(message);
}

}  // namespace pc
