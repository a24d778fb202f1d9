// The game's run time: what its services keep between calls, and the small ones among them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ilvo/runtime/error.h"
#include "ilvo/runtime/music_player.h"
#include "ilvo/runtime/text_file.h"
#include "platform/services/pc.h"

namespace ilvo {

struct Runtime {
  explicit Runtime(pc::Pc& computer) : pc{computer}, music{computer} {}

  pc::Pc& pc;
  MusicPlayer music;
  std::optional<TextFile> textFile;
  pc::Text lastFileName;  // The location in an error report.
  std::uint8_t graphicsColour = 0;
  std::uint32_t randomState = 0;
};

// Never waits, but finding no key costs a poll.
std::optional<pc::Keystroke> RtReadKey(Runtime& rt);

// From 0 up to but not including 1, in steps of 2^-24.
double RtRandom(Runtime& rt);
void RtSeedRandomFromClock(Runtime& rt);

inline void RtPlayMusic(Runtime& rt, std::string_view macros) { rt.music.Play(macros); }

template <typename... Variables>
void RtResetVariables(Runtime& rt, Variables&... variables) {
  ((variables = {}), ...);
  rt.textFile.reset();
  rt.music.Reset();
}

[[noreturn]] inline void RtEndProgram() { pc::Dos::Exit(0); }

// Shows the report until a key comes, and ends the program with exit code 1.
[[noreturn]] void RtReportError(Runtime& rt, const RuntimeError& error);

}  // namespace ilvo
