#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "platform/hardware/machine.h"

namespace pc {

enum class DosError : std::uint8_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  NoMoreFiles = 18,
};

template <typename Value>
struct DosResult {
  DosError error = DosError::None;
  Value value{};

  bool Failed() const { return error != DosError::None; }
};

using FileHandle = std::uint16_t;

// The files of one host folder, by DOS's rules: case does not matter, and "\" separates folders.
// No name leads out of that folder, and nothing is ever written, whatever mode a file is opened in.
// Not modelled: drives, wildcards, and the limit of eight and three characters.
class DosFiles {
 public:
  static constexpr std::uint8_t ReadOnlyMode = 0;
  // What Interrupt::CriticalError is given in DI when the disk fails. The read then fails too.
  static constexpr std::uint16_t ReadFault = 0x0B;

  DosFiles(Machine& machine, std::filesystem::path folder);

  // Finds an ordinary file, and writes a record of 43 bytes at the transfer address. Of that, only
  // the size at offset 26 is filled in.
  DosError FindFirst(const Text& name);

  // The low three bits of `mode` ask for access. A file without any write permission is read-only.
  DosResult<FileHandle> Open(const Text& name, std::uint8_t mode);
  DosResult<std::size_t> Read(FileHandle handle, std::span<std::uint8_t> buffer);
  DosError Seek(FileHandle handle, std::uint32_t offset);
  DosError Close(FileHandle handle);

  // Opens a file, reads at most `limit` bytes from its start, and closes it.
  DosResult<Bytes> Load(const Text& name, std::size_t limit);

  FarAddress transferAddress{0x07F0, 0x80};

 private:
  static constexpr FileHandle FirstHandle = 5;

  DosResult<std::filesystem::path> Resolve(const Text& name) const;
  std::ifstream* Find(FileHandle handle);

  Machine& machine_;
  std::filesystem::path folder_;
  std::array<std::ifstream, 15> files_;
};

}  // namespace pc
