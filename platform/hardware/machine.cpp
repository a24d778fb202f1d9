/*
 * Turns waits and port accesses into the passing of machine time. Both go through RunUntil(),
 * which steps now_ from one event to the next: a timer tick, a key repeat or a retrace. After each
 * step DeliverInterrupts() runs the handlers that are due. At a retrace EndFrame() hands picture
 * and sound to the host, lets it wait for real time, and takes in the user's input. A request to
 * switch off is only noted there; WaitUntil() throws it later.
 */
#include "platform/hardware/machine.h"

#include <algorithm>

namespace pc {
namespace {

constexpr Ticks RetraceLength{76};  // Two scan lines.
constexpr Ticks PollTime{TicksPerSecond / 1000};
constexpr Ticks AccessTime{1};

}  // namespace

// Stopping at each retrace lets the loop see an exit code that the frame's input has set, so even
// a long wait ends soon after the window closes.
void Machine::WaitUntil(Ticks moment) {
  while (!exitCode_ && now_ < moment) RunUntil(std::min(moment, nextRetrace_));
  if (exitCode_) throw SwitchedOff{*exitCode_};
}

void Machine::Idle() {
  WaitUntil(std::min(NextEvent(), now_ < RetraceEnd() ? RetraceEnd() : Never));
}

void Machine::Poll() { Wait(PollTime); }

std::uint8_t Machine::In(Port port) {
  // The time passes first, so that the answer is still true when the program acts on it.
  SpendAccessTime();
  switch (port) {
    case Port::InterruptMask: return interruptController.mask;
    case Port::KeyboardData: return keyboard.Data();
    case Port::SpeakerControl: return speaker.Control();
    case Port::DacData: return vga.ReadDac();
    case Port::VideoStatus: return now_ < RetraceEnd() ? VerticalRetrace : 0;
    case Port::FmIndex: return host_.HasSoundDevice() ? fmChip.Status(now_) : NothingAnswers;
    default: return NothingAnswers;
  }
}

void Machine::Out(Port port, std::uint8_t value) {
  if (onOut) onOut(port, value);
  switch (port) {
    case Port::InterruptCommand:
      if (value == EndOfInterrupt) interruptController.EndInterrupt();
      break;
    case Port::InterruptMask: interruptController.mask = value; break;
    case Port::TimerCount: timer.WriteCount(value, now_); break;
    case Port::TimerControl: timer.WriteControl(value); break;
    case Port::SpeakerControl: speaker.WriteControl(value, now_); break;
    case Port::FmIndex: fmChip.WriteIndex(value); break;
    case Port::FmData: fmChip.WriteData(value, now_); break;
    default: vga.Write(port, value);
  }
  SpendAccessTime();
}

void Machine::OutWord(Port port, std::uint16_t value) {
  Out(port, static_cast<std::uint8_t>(value));
  Out(static_cast<Port>(static_cast<int>(port) + 1), static_cast<std::uint8_t>(value >> 8));
}

void Machine::ProgramTimer(std::uint8_t control, std::uint16_t count) {
  Out(Port::TimerControl, control);
  Out(Port::TimerCount, static_cast<std::uint8_t>(count));
  Out(Port::TimerCount, static_cast<std::uint8_t>(count >> 8));
}

void Machine::EnableInterrupts() {
  interruptsEnabled_ = true;
  DeliverInterrupts();
}

Ticks Machine::NextEvent() const {
  return std::min({nextRetrace_, timer.nextInterrupt, keyboard.NextRepeat()});
}

void Machine::RunUntil(Ticks moment) {
  // The next event is looked up afresh in each round, since a handler may reprogram the timer.
  // Events on the same tick share one round, and priority then decides which interrupt comes
  // first.
  for (Ticks event = NextEvent(); event <= moment; event = NextEvent()) {
    now_ = event;
    if (event == timer.nextInterrupt) {
      timer.nextInterrupt += timer.period;
      interruptController.requested |= TimerLine;
    }
    if (event == keyboard.NextRepeat()) keyboard.Repeat();
    if (event == nextRetrace_) EndFrame();
    DeliverInterrupts();
  }
  now_ = moment;
}

void Machine::EndFrame() {
  nextRetrace_ += FramePeriod;
  if (const Frame* frame = vga.Scan()) host_.ShowFrame(*frame);
  host_.QueueSound(mixer.Mix(now_));
  host_.WaitUntil(now_);

  // Cleared before the new input comes in, so a press and release within one frame still leave
  // their bit set until the next retrace.
  mouse.clicked = 0;
  while (const std::optional<Input> input = host_.TakeInput()) Take(*input);
}

void Machine::Take(const Input& input) {
  struct Visitor {
    Machine& machine;

    void operator()(KeyPress press) const { machine.keyboard.Press(press.key, machine.now_); }
    void operator()(KeyRelease /*release*/) const { machine.keyboard.Release(); }
    void operator()(ButtonChange change) const { machine.mouse.Change(change); }
    void operator()(Close close) const { machine.SwitchOff(close.exitCode); }
    void operator()(PointerMove move) const {
      if (machine.mouse.onMove) machine.mouse.onMove(move);
    }
  };
  std::visit(Visitor{*this}, input);
}

void Machine::DeliverInterrupts() {
  while (interruptsEnabled_ && !inHandler_) {
    // Asked again in each round, since an interrupt delivers just one message and more may wait.
    // While the line is masked they stay in the keyboard.
    if (keyboard.HasMessage()) interruptController.requested |= KeyboardLine;
    const std::optional<Interrupt> interrupt = interruptController.Acknowledge();
    if (!interrupt) return;
    if (*interrupt == Interrupt::Keyboard) keyboard.Deliver();

    inHandler_ = true;
    vectors.Raise(*interrupt);
    inHandler_ = false;
    interruptsEnabled_ = true;  // Returning from an interrupt restores the flag.
  }
}

void Machine::SpendAccessTime() {
  if (inHandler_) return;
  // A request held back until now, for instance by a mask that Out() has just cleared, is served
  // before the clock moves.
  DeliverInterrupts();
  RunUntil(now_ + AccessTime);
}

// The current frame began one FramePeriod before nextRetrace_. At the start that is tick 0, so the
// first retrace lasts from tick 0 to tick 75.
Ticks Machine::RetraceEnd() const { return nextRetrace_ - FramePeriod + RetraceLength; }

}  // namespace pc
