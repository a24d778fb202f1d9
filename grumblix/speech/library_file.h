// The library's file, which opens with "Zelvarine Library", 1Ah and the offset of its directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "grumblix/speech/dos_guard.h"
#include "grumblix/speech/speech_params.h"
#include "platform/services/pc.h"

namespace grumblix {

// The package's one variable with a far address. The rest of the data segment is the program's.
inline constexpr pc::FarAddress TransferArea{pc::Dos::DataSegment, 0};
inline constexpr int TransferAreaSize = 200;

// Either mode asks for write access, so a read-only file cannot be opened.
std::uint8_t SlbOpenMode(pc::DosVersion version);

class LibraryFile {
 public:
  LibraryFile(pc::Pc& pc, const DosGuard& guard) : pc_{pc}, guard_{guard} {}
  LibraryFile(const LibraryFile&) = delete;
  LibraryFile& operator=(const LibraryFile&) = delete;
  ~LibraryFile() { SlbCloseHandle(); }

  bool IsOpen() const { return libraryHandle_ != NoHandle; }

  // Moves the transfer address. A file that turns out to be no library stays open.
  SpeechResult Open(const pc::Text& name);
  // Takes the directory's offset afresh, and the signature on trust.
  bool Reopen();
  SpeechResult SlbCloseHandle();

  bool Seek(std::uint32_t offset);
  bool SeekDirectory() { return Seek(directoryOffset_); }
  // Gives the number of bytes, or nothing if DOS fails.
  std::optional<std::size_t> ReadSome(std::span<std::uint8_t> buffer);
  // Gives `cutShort` if the file ends before the buffer is full.
  SpeechResult ReadAll(std::span<std::uint8_t> buffer,
                       SpeechResult cutShort = SpeechResult::NotFound);

 private:
  static constexpr pc::FileHandle NoHandle = 0xFFFF;

  SpeechResult OpenHandle();
  SpeechResult ReadHeader();

  pc::Pc& pc_;
  const DosGuard& guard_;
  pc::FileHandle libraryHandle_ = NoHandle;
  pc::Text reopenName_;
  std::uint32_t directoryOffset_ = 0;
};

}  // namespace grumblix
