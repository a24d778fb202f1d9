#pragma once

#include <cstdint>
#include <deque>

#include "platform/base/ticks.h"
#include "platform/host/input.h"

namespace pc {

// The keyboard with its own small buffer and its key repeat.
// Not modelled: shift keys, and the scan codes of the keys that type characters.
class Keyboard {
 public:
  struct Message {
    Keystroke key;
    bool released = false;
  };

  void Press(Keystroke key, Ticks now);
  void Release();

  Ticks NextRepeat() const { return nextRepeat_; }
  void Repeat();
  // The key that is held now repeats no more. The next press does again.
  void StopRepeating() { nextRepeat_ = Never; }

  bool HasMessage() const { return !waiting_.empty(); }

  // Makes the oldest waiting message the current one, for its interrupt.
  void Deliver();
  const Message& Current() const { return current_; }

  // The current message as Port::KeyboardData gives it: bit 7 marks a release.
  std::uint8_t Data() const;

 private:
  void Send(const Message& message);

  std::deque<Message> waiting_;
  Message current_;
  Keystroke held_;
  Ticks nextRepeat_ = Never;
};

}  // namespace pc
