/*
 * Opens the library, checks its header and does the seeking and reading on its single handle.
 * DOS's answers go through the guard's SlbDosResult, so a critical error counts as a failure here
 * too. Open keeps the name for a later Reopen, and both fetch the directory's offset on which
 * SeekDirectory depends.
 */
#include "grumblix/speech/library_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace grumblix {
namespace {

constexpr std::string_view Signature = "Zelvarine Library\x1A";
constexpr std::size_t OffsetSize = 4;

constexpr std::uint8_t ReadAndWrite = 0x02;
constexpr std::uint8_t DenyNone = 0x40;

}  // namespace

std::uint8_t SlbOpenMode(pc::DosVersion version) {
  // The minor number counts on its own, so DOS 5.00 does not share the file although 3.30 does.
  return version.major < 3 || version.minor < 0x10 ? ReadAndWrite : ReadAndWrite | DenyNone;
}

SpeechResult LibraryFile::Open(const pc::Text& name) {
  SpeechResult result = SlbCloseHandle();
  if (result != SpeechResult::Success) return result;

  // FindFirst writes its findings to the transfer address, which must therefore point away from
  // the program's own area first.
  pc_.files.transferAddress = TransferArea;
  // OpenHandle takes the name from here, both now and at a Reopen.
  reopenName_ = name;
  const pc::DosError error = pc_.files.FindFirst(name);
  if (error == pc::DosError::FileNotFound || error == pc::DosError::NoMoreFiles) {
    return SpeechResult::NoLibrary;
  }
  result = guard_.SlbDosResult(error);
  if (result == SpeechResult::Success) result = OpenHandle();
  return result == SpeechResult::Success ? ReadHeader() : result;
}

bool LibraryFile::Reopen() {
  // The result can be ignored, because the old handle is forgotten whether or not DOS manages to
  // close it.
  SlbCloseHandle();
  std::array<std::uint8_t, OffsetSize> offset{};
  if (OpenHandle() != SpeechResult::Success || !Seek(Signature.size()) || !ReadSome(offset)) {
    return false;
  }
  directoryOffset_ = pc::ByteReader{offset}.DoubleWord();
  return true;
}

SpeechResult LibraryFile::SlbCloseHandle() {
  if (!IsOpen()) return SpeechResult::Success;
  // The handle is forgotten before the outcome is known, so a failed close is not tried again, not
  // even by the destructor.
  return guard_.SlbDosResult(pc_.files.Close(std::exchange(libraryHandle_, NoHandle)));
}

bool LibraryFile::Seek(std::uint32_t offset) {
  return guard_.SlbDosResult(pc_.files.Seek(libraryHandle_, offset)) == SpeechResult::Success;
}

std::optional<std::size_t> LibraryFile::ReadSome(std::span<std::uint8_t> buffer) {
  const pc::DosResult<std::size_t> read = pc_.files.Read(libraryHandle_, buffer);
  if (guard_.SlbDosResult(read.error) != SpeechResult::Success) return std::nullopt;
  return read.value;
}

SpeechResult LibraryFile::ReadAll(std::span<std::uint8_t> buffer, SpeechResult cutShort) {
  const pc::DosResult<std::size_t> read = pc_.files.Read(libraryHandle_, buffer);
  const SpeechResult result = guard_.SlbDosResult(read.error);
  // DOS calls a read that meets the end of the file a success, so only the count shows that bytes
  // are lacking.
  return result == SpeechResult::Success && read.value < buffer.size() ? cutShort : result;
}

SpeechResult LibraryFile::OpenHandle() {
  const pc::DosResult<pc::FileHandle> file =
      pc_.files.Open(reopenName_, SlbOpenMode(pc_.dos.version));
  // Kept even if a critical error makes the result a failure, so that the handle can still be
  // closed.
  if (!file.Failed()) libraryHandle_ = file.value;
  return guard_.SlbDosResult(file.error);
}

SpeechResult LibraryFile::ReadHeader() {
  // The 18 bytes of the signature and 4 of the offset make 22, which fit in the transfer area and
  // overwrite what FindFirst left there.
  const auto header = pc_.machine.memory.Block(TransferArea, Signature.size() + OffsetSize);
  const SpeechResult result = ReadAll(header, SpeechResult::NoLibrary);
  if (result != SpeechResult::Success) return result;

  pc::ByteReader reader{header};
  const pc::ByteView signature = reader.Take(Signature.size());
  if (!std::equal(signature.begin(), signature.end(), Signature.begin())) {
    return SpeechResult::NoLibrary;
  }
  directoryOffset_ = reader.DoubleWord();
  return SpeechResult::Success;
}

}  // namespace grumblix
