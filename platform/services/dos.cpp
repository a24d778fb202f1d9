/*
 * Supplies DOS's clock, memory blocks, keyboard input and output on top of the machine and the
 * console. Once hooked, Ctrl-Break only sets a flag when pressed; KeyWaiting, which ReadKey and
 * ReadLine go through, raises the interrupt.
 */
#include "platform/services/dos.h"

#include <utility>

namespace pc {
namespace {

constexpr std::uint32_t FirstFreeSegment = 0x1000;
constexpr std::uint32_t ParagraphSize = 16;

}  // namespace

Dos::Dos(Machine& machine, Console& console, std::chrono::milliseconds startTime)
    : machine_{machine}, console_{console}, startTime_{startTime} {}

std::chrono::milliseconds Dos::CalendarTime() const {
  return startTime_ + std::chrono::floor<std::chrono::milliseconds>(machine_.Now());
}

std::optional<FarAddress> Dos::Allocate(std::uint32_t size) {
  // Always one more than the whole paragraphs in size: 0 bytes take 1, 16 take 2 and 100 take 7.
  // No block is therefore empty.
  const std::uint32_t paragraphs = size / ParagraphSize + 1;
  std::uint32_t segment = FirstFreeSegment;
  for (const auto& [taken, length] : blocks_) {
    // The map is sorted by segment, so this finds the lowest gap that is large enough, or else the
    // end of the last block.
    if (segment + paragraphs <= taken) break;
    segment = taken + length;
  }
  if (segment + paragraphs > GraphicsMemory.segment) return std::nullopt;
  const FarAddress block{static_cast<std::uint16_t>(segment), 0};
  blocks_[block.segment] = paragraphs;
  return block;
}

bool Dos::KeyWaiting() {
  // The flag is cleared before the handler runs, so a handler that itself waits for a key is not
  // started again by the same press.
  if (std::exchange(breakPending_, false)) machine_.vectors.Raise(Interrupt::CtrlBreak);
  return console_.KeyPressed();
}

char Dos::ReadKey() {
  while (!KeyWaiting()) continue;
  return console_.ReadKey();
}

Text Dos::ReadLine() {
  return console_.ReadLine([this] { return ReadKey(); }, EditingKeys::Dos);
}

void Dos::WriteOutput(const Text& text) {
  for (const char character : text.Codes()) {
    if (character == '\n') console_.Write('\r');
    console_.Write(character);
  }
}

void Dos::HookCtrlBreak(std::function<int()> handler) {
  ctrlBreakHandler_.emplace(machine_.vectors, [handler = std::move(handler)](Registers&) {
    if (handler() == 0) Exit(0);
  });
  machine_.vectors.Set(Interrupt::CtrlBreak, ctrlBreakHandler_->Address());
  machine_.vectors.Set(Interrupt::BreakKey, breakKeyHandler_.Address());
}

}  // namespace pc
