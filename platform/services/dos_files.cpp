/*
 * Lets a DOS program read the files beneath one host folder. Resolve follows a DOS path from
 * folder_, one name at a time, and Open puts the file it finds into a free slot of files_. The
 * slot's number plus FirstHandle is the handle, which Find turns back into a stream for Read, Seek
 * and Close. Load combines these calls to fetch a whole file, up to a limit.
 */
#include "platform/services/dos_files.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t FindRecordSize = 43;
constexpr int SizeInFindRecord = 26;
constexpr std::uint8_t AccessBits = 0x07;
constexpr std::size_t LoadStep = 16 * 1024;

std::string UpperCase(std::string_view name) {
  static constexpr Text Small = "abcdefghijklmnopqrstuvwxyzåäöüéæçñ";
  static constexpr Text Capital = "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖÜÉÆÇÑ";
  std::string upper{name};
  for (char& code : upper) {
    // Letters pair up by their place in the two strings, one byte each, so the name keeps its
    // length. Other codes pass unchanged.
    const std::size_t place = Small.Codes().find(code);
    if (place != std::string_view::npos) code = Capital.Codes()[place];
  }
  return upper;
}

// A listing holds neither "." nor "..", which is what keeps every name inside the folder.
std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view name) {
  std::optional<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry{folder, error}; entry != fs::directory_iterator{};
       entry.increment(error)) {
    const std::optional<std::string> codes = FromUtf8(entry->path().filename().string());
    // An exact match wins at once; one that differs in case is only remembered. With both "readme"
    // and "README" on the host, each can still be reached. Names that have no form in DOS's codes
    // are skipped, and a folder that cannot be listed has no entries.
    if (codes == name) return entry->path();
    if (codes && UpperCase(*codes) == UpperCase(name)) found = entry->path();
  }
  return found;
}

fs::file_status Status(const fs::path& path) {
  std::error_code error;
  // The error is dropped because the status then names no file type, so the callers' tests for a
  // file or a folder fail without an exception.
  return fs::status(path, error);
}

bool IsReadOnly(const fs::path& path) {
  constexpr fs::perms AnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (Status(path).permissions() & AnyWrite) == fs::perms::none;
}

}  // namespace

DosFiles::DosFiles(Machine& machine, fs::path folder)
    : machine_{machine}, folder_{std::move(folder)} {}

DosError DosFiles::FindFirst(const Text& name) {
  const DosResult<fs::path> path = Resolve(name);
  // Only a bad folder is reported here. A missing file leaves the path empty, so taking its size
  // fails and the search ends with NoMoreFiles.
  if (path.error == DosError::PathNotFound) return path.error;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path.value, error);
  if (error) return DosError::NoMoreFiles;

  // The record in the machine's memory is touched only after success. Every field but the size is
  // zero.
  const std::span<std::uint8_t> record = machine_.memory.Block(transferAddress, FindRecordSize);
  std::fill(record.begin(), record.end(), 0);
  machine_.memory.WriteDoubleWord(transferAddress + SizeInFindRecord,
                                  static_cast<std::uint32_t>(size));
  return DosError::None;
}

DosResult<FileHandle> DosFiles::Open(const Text& name, std::uint8_t mode) {
  const DosResult<fs::path> path = Resolve(name);
  if (path.Failed()) return {path.error};
  // The mode decides only whether a read-only file is refused; the stream is opened for reading in
  // either case.
  const bool writing = (mode & AccessBits) != ReadOnlyMode;
  if (!fs::is_regular_file(Status(path.value)) || (writing && IsReadOnly(path.value))) {
    return {DosError::AccessDenied};
  }
  // The lowest free slot is taken, so a closed file's handle is soon given out again.
  for (std::size_t slot = 0; slot < files_.size(); ++slot) {
    if (files_[slot].is_open()) continue;
    files_[slot].open(path.value, std::ios::binary);
    if (!files_[slot].is_open()) return {DosError::AccessDenied};
    return {.value = static_cast<FileHandle>(FirstHandle + slot)};
  }
  return {DosError::TooManyOpenFiles};
}

DosResult<std::size_t> DosFiles::Read(FileHandle handle, std::span<std::uint8_t> buffer) {
  std::ifstream* file = Find(handle);
  if (file == nullptr) return {DosError::InvalidHandle};
  file->read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  // Reaching the end is no error here: with 30 bytes left, a buffer of 100 gets 30, and the next
  // call gets 0.
  if (file->bad()) {
    machine_.vectors.Raise(Interrupt::CriticalError, {.di = ReadFault});
    return {DosError::AccessDenied};
  }
  return {.value = static_cast<std::size_t>(file->gcount())};
}

DosError DosFiles::Seek(FileHandle handle, std::uint32_t offset) {
  std::ifstream* file = Find(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  return file->seekg(offset) ? DosError::None : DosError::AccessDenied;
}

DosError DosFiles::Close(FileHandle handle) {
  std::ifstream* file = Find(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  file->close();
  return DosError::None;
}

DosResult<Bytes> DosFiles::Load(const Text& name, std::size_t limit) {
  const DosResult<FileHandle> file = Open(name, ReadOnlyMode);
  if (file.Failed()) return {file.error};
  Bytes bytes;
  DosResult<std::size_t> read;
  do {
    const std::size_t size = bytes.size();
    // With a limit of 40000 the steps are 16384, 16384, 7232 and 0. The empty last step reads
    // nothing, which ends the loop.
    bytes.resize(size + std::min(LoadStep, limit - size));
    read = Read(file.value, std::span{bytes}.subspan(size));
    // Cuts off the part of the step that was not filled. A failed read has the value 0, so it ends
    // the loop too, and its error is returned with the bytes read before it.
    bytes.resize(size + read.value);
  } while (read.value > 0);
  Close(file.value);
  return {read.error, std::move(bytes)};
}

DosResult<fs::path> DosFiles::Resolve(const Text& name) const {
  fs::path path = folder_;
  for (std::string_view rest = name.Codes();;) {
    const std::size_t separator = rest.find_first_of("\\/");
    // Without a separator this takes all that is left. In "DATA\MAP.DAT", DATA must be a folder
    // and MAP.DAT is looked up inside it. An empty name matches no entry, so a leading or doubled
    // separator gives PathNotFound.
    const std::optional<fs::path> entry = FindEntry(path, rest.substr(0, separator));
    if (separator == std::string_view::npos) {
      return entry ? DosResult<fs::path>{.value = *entry}
                   : DosResult<fs::path>{DosError::FileNotFound};
    }
    if (!entry || !fs::is_directory(Status(*entry))) return {DosError::PathNotFound};
    path = *entry;
    rest.remove_prefix(separator + 1);
  }
}

std::ifstream* DosFiles::Find(FileHandle handle) {
  // A handle below FirstHandle wraps round to a huge number, so the one comparison rejects it as
  // well as those that are too high.
  const auto slot = static_cast<std::size_t>(handle - FirstHandle);
  if (slot >= files_.size() || !files_[slot].is_open()) return nullptr;
  files_[slot].clear();  // Meeting the end of the file must not fail the next call.
  return &files_[slot];
}

}  // namespace pc
