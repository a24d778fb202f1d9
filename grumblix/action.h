// What the remarks and the attention sounds are made of.
#pragma once

#include <chrono>
#include <span>

#include "grumblix/voice.h"
#include "platform/services/pc.h"

namespace grumblix {

struct Action {
  enum class Kind { Nothing, Print, PrintLine, Say, Pause, ClearScreen, Flood };

  Kind kind = Kind::Nothing;
  pc::Text text;
  std::chrono::milliseconds time{};
};

// The cursor goes back to column 1 of the remark's own row, or with PrintLine of the next one.
constexpr Action Print(const pc::Text& remark) { return {Action::Kind::Print, remark}; }
constexpr Action PrintLine(const pc::Text& remark) { return {Action::Kind::PrintLine, remark}; }
constexpr Action Say(const pc::Text& sample) { return {Action::Kind::Say, sample}; }
constexpr Action Pause(int milliseconds) {
  return {Action::Kind::Pause, {}, std::chrono::milliseconds{milliseconds}};
}
constexpr Action ClearScreen() { return {Action::Kind::ClearScreen}; }
// Several screens full of it, in red.
constexpr Action Flood(const pc::Text& warning) { return {Action::Kind::Flood, warning}; }

void Perform(pc::Console& console, Voice& voice, std::span<const Action> actions);

}  // namespace grumblix
