/*
 * Gives C++ routines addresses in one segment, and finds the routine again when such an address is
 * called.
 */
#include "platform/hardware/vectors.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

constexpr std::uint16_t HandlerSegment = 0xF000;
constexpr std::size_t SlotSize = 4;
constexpr std::size_t EntryInSlot = 2;

}  // namespace

Registers Vectors::Call(FarAddress handler, Registers registers) {
  // Slot 3 has the address F000:000E, and 14 / 4 leads back to 3.
  const std::size_t slot = handler.offset / SlotSize;
  if (handler.segment == HandlerSegment && slot < routines_.size() && routines_[slot]) {
    routines_[slot](registers);
  }
  return registers;
}

Handler::Handler(Vectors& vectors, Vectors::Routine routine) : vectors_{vectors} {
  auto& routines = vectors_.routines_;
  // A freed slot is used again, but none is ever removed, so the addresses of living handlers stay
  // valid.
  slot_ = std::find(routines.begin(), routines.end(), nullptr) - routines.begin();
  if (slot_ == routines.size()) routines.emplace_back();
  routines[slot_] = std::move(routine);
}

Handler::~Handler() { vectors_.routines_[slot_] = nullptr; }

FarAddress Handler::Address() const {
  return {HandlerSegment, static_cast<std::uint16_t>(slot_ * SlotSize + EntryInSlot)};
}

}  // namespace pc
