/*
 * Serves the package's open, close and load requests, whose input and outcome pass through the
 * parameter block. Load has SlbFindRecord locate the record and fill sampleHead_, then reads the
 * packed bytes from where that left the file, and unpacks them into the sample buffer. LoadFile
 * needs none of this and reads a file straight into that buffer.
 */
#include "grumblix/speech/speech_library.h"

#include <optional>

#include "grumblix/speech/companion.h"
#include "grumblix/speech/unpack.h"

namespace grumblix {
namespace {

constexpr std::size_t TagInRecord = 4;
constexpr std::uint16_t RecordTag = 0x55AA;
constexpr std::uint8_t SampleRecordType = 1;

}  // namespace

void SpeechLibrary::SlbOpen() {
  Report(guard_.Around([&] { return file_.Open(SlbCopyName(memory_)); }));
}

void SpeechLibrary::SlbClose() {
  Report(guard_.Around([&] { return file_.SlbCloseHandle(); }));
}

void SpeechLibrary::SlbLoadByName() { Report(Load(SlbCopyName(memory_))); }

// The argument's type picks the kind of search: a word is a position, a text is a name.
void SpeechLibrary::SlbLoadByIndex() { Report(Load(SlbGetParam(memory_, Param::SampleIndex))); }

void SpeechLibrary::SlbLoadFile() {
  Report(guard_.Around([&] { return LoadFile(SlbCopyName(memory_)); }));
}

SpeechResult SpeechLibrary::Load(const Wanted& wanted) {
  SpeechResult result = SlbFindRecord(wanted);
  if (result != SpeechResult::Success) return result;

  pc::ByteReader head{sampleHead_};
  const PackingMethod method{head.Byte()};
  // The length is a word, so it cannot exceed the 65,535 bytes of the buffer.
  const auto packed = CallersBuffer(memory_, Param::PackedSegment).first(head.Word());
  result = guard_.Around([&] { return file_.ReadAll(packed); });
  if (result != SpeechResult::Success) return result;

  const std::optional<std::size_t> length =
      SlbUnpack(method, packed, CallersBuffer(memory_, Param::SampleSegment));
  if (!length) return SpeechResult::NotFound;
  // SlbUnpack gives no length above the buffer's 65,535, so the cast loses nothing.
  SlbPutParam(memory_, Param::SampleLength, static_cast<std::uint16_t>(*length));
  return SpeechResult::Success;
}

// Leaves the file at the record's first packed byte.
SpeechResult SpeechLibrary::SlbFindRecord(const Wanted& wanted) {
  if (!file_.IsOpen()) return SpeechResult::NoLibrary;
  const SpeechResult result = guard_.Around([&] { return SlbSearchDirectory(wanted); });
  if (result != SpeechResult::Success) return result;
  if (recordHead_.back() != SampleRecordType) return SpeechResult::NotASample;
  // The two heads take 7 + 5 = 12 bytes, so a record at offset 1000 has its packed bytes from 1012
  // on.
  return file_.ReadAll(sampleHead_);
}

// Whatever goes wrong in here, a failing disk included, is NotFound to the caller.
SpeechResult SpeechLibrary::SlbSearchDirectory(const Wanted& wanted) {
  // With the companion present, each search starts from a freshly opened file. If DOS cannot open
  // it, the library stays closed, and later loads give NoLibrary until the next SlbOpen.
  if (ResidentCompanion::IsPresent(pc_.machine) && !file_.Reopen()) return SpeechResult::NotFound;
  const std::optional<std::uint32_t> offset = FindRecordOffset(file_, wanted);
  if (!offset || !file_.Seek(*offset) || file_.ReadAll(recordHead_) != SpeechResult::Success) {
    return SpeechResult::NotFound;
  }
  pc::ByteReader head{recordHead_};
  head.Skip(TagInRecord);
  return head.Word() == RecordTag ? SpeechResult::Success : SpeechResult::NotFound;
}

SpeechResult SpeechLibrary::LoadFile(const pc::Text& name) {
  // This handle is separate from the library's, which keeps its place.
  const pc::DosResult<pc::FileHandle> file = pc_.files.Open(name, SlbOpenMode(pc_.dos.version));
  if (file.Failed()) return guard_.SlbDosResult(file.error);

  const pc::DosResult<std::size_t> read =
      pc_.files.Read(file.value, CallersBuffer(memory_, Param::SampleSegment));
  // Settled before the close, whose own outcome is not reported. A file longer than the buffer
  // counts as a success and is cut to 65,535 bytes.
  const SpeechResult result = guard_.SlbDosResult(read.error);
  pc_.files.Close(file.value);
  if (result == SpeechResult::Success) {
    SlbPutParam(memory_, Param::SampleLength, static_cast<std::uint16_t>(read.value));
  }
  return result;
}

void SpeechLibrary::Report(SpeechResult result) {
  // Negative results are stored in two's complement, so NotFound, -3, is FFFDh in the block.
  SlbPutParam(memory_, Param::Result, static_cast<std::uint16_t>(result));
}

}  // namespace grumblix
