/*
 * Speaks named samples through a library that takes its arguments from fixed places in the PC's
 * memory. A request stores the name and a pointer to it, runs the call, then reads the result
 * word, and any error ends the program. Loading a sample also needs the segments of two
 * paragraph-aligned buffers. The library has to be opened before the first sample, and nothing may
 * be said after ReleaseSpeech, which gives the buffers back.
 */
#include "grumblix/voice.h"

#include <optional>
#include <string>
#include <utility>

#include "grumblix/texts.h"

namespace grumblix {
namespace {

constexpr int FailureExitCode = 1;
constexpr std::uint32_t ParagraphSize = 16;

constexpr int LibraryPathSize = 66;
// The two names lie back to back behind the transfer area. A path and its closing zero must fit in
// 66 bytes, or they would run into the sample's name.
constexpr pc::FarAddress LibraryPath = TransferArea + TransferAreaSize;
constexpr pc::FarAddress SampleName = LibraryPath + LibraryPathSize;

}  // namespace

std::uint16_t Voice::AlignedBuffer::Segment() const {
  // Rounds up to a paragraph: a block at 0x12345 gives (0x12345 + 15) / 16 = 0x1235, which starts
  // 11 bytes into the block.
  return static_cast<std::uint16_t>((block_.Linear() + ParagraphSize - 1) / ParagraphSize);
}

void Voice::AlignedBuffer::Free() {
  // The exchange marks the block as freed and tells whether it already was, so the destructor does
  // nothing after ReleaseSpeech.
  if (!std::exchange(freed_, true)) dos_.Free(block_);
}

Voice::Voice(pc::Pc& pc) : pc_{pc} { player_.SpkEnableKeyStop(); }

void Voice::OpenSpeechLibrary(const pc::Text& name) {
  PassName(name, LibraryPath);
  library_.SlbOpen();
  CheckResult();
}

void Voice::Say(const pc::Text& name) {
  PassName(name, SampleName);
  memory_.WriteWord(Param::PackedSegment, packedBuffer_.Segment());
  memory_.WriteWord(Param::SampleSegment, sampleBuffer_.Segment());
  library_.SlbLoadByName();
  CheckResult();
  player_.SpkPlay();
}

void Voice::ReleaseSpeech() {
  packedBuffer_.Free();
  sampleBuffer_.Free();
  library_.SlbClose();
}

Voice::AlignedBuffer Voice::AllocAlignedBuffer(std::uint32_t size) {
  // The 15 extra bytes are the most that Segment can skip, so the full size remains behind the
  // aligned start.
  const std::optional<pc::FarAddress> block = pc_.dos.Allocate(size + ParagraphSize - 1);
  if (!block) {
    pc_.dos.WriteOutput("\nNot enough memory.\n");
    // This must not return, because the line after the check reads the empty block.
    pc::Dos::Exit(FailureExitCode);
  }
  return {pc_.dos, *block};
}

void Voice::PassName(const pc::Text& name, pc::FarAddress variable) {
  // A longer name is cut without notice. "AB" is stored as A, B and 0, and an empty name as the 0
  // alone.
  const pc::Text copy = name.First(LongestName);
  pc::FarAddress place = variable;
  for (const char code : copy.Codes()) {
    memory_.WriteByte(place, static_cast<std::uint8_t>(code));
    place = place + 1;
  }
  memory_.WriteByte(place, 0);
  memory_.WritePointer(Param::NamePointer, variable);
}

void Voice::CheckResult() {
  // The word is read as signed, so 0xFFFF is reported as error -1, not 65535.
  const auto code = static_cast<std::int16_t>(memory_.ReadWord(Param::Result));
  if (SpeechResult{code} != SpeechResult::Success) FailLibraryError(code);
}

// The buffers are freed and the library is closed as the program unwinds.
void Voice::FailLibraryError(int code) {
  pc_.host.Warn(LibraryName.Utf8() + " cannot be used: error " + std::to_string(code));
  pc_.dos.WriteOutput("\n\nError " + pc::Text::FromNumber(code) + " \n");
  pc_.dos.WriteOutput("\n make sure the " + LibraryName + " file is in this directory. \n");
  pc::Dos::Exit(FailureExitCode);
}

}  // namespace grumblix
