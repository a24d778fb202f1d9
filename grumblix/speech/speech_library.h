#pragma once

#include <array>
#include <cstdint>

#include "grumblix/speech/directory.h"
#include "grumblix/speech/dos_guard.h"
#include "grumblix/speech/library_file.h"
#include "grumblix/speech/speech_params.h"
#include "platform/services/pc.h"

namespace grumblix {

// Brings samples from a file into the caller's buffers. Every entry leaves Param::Result behind,
// and a load that succeeds leaves Param::SampleLength too.
class SpeechLibrary {
 public:
  explicit SpeechLibrary(pc::Pc& pc) : pc_{pc} {}

  // Param::NamePointer names the library. One that is still open is closed first.
  void SlbOpen();
  void SlbClose();

  // Through the packed buffer into the sample buffer, which a failure leaves as it was.
  void SlbLoadByName();
  void SlbLoadByIndex();

  // Param::NamePointer names a file of bare sample bytes. No library needs to be open.
  void SlbLoadFile();

 private:
  SpeechResult Load(const Wanted& wanted);
  SpeechResult SlbFindRecord(const Wanted& wanted);
  SpeechResult SlbSearchDirectory(const Wanted& wanted);
  SpeechResult LoadFile(const pc::Text& name);
  void Report(SpeechResult result);

  pc::Pc& pc_;
  pc::Memory& memory_ = pc_.machine.memory;
  DosGuard guard_{pc_};
  LibraryFile file_{pc_, guard_};

  // The header of a record is read in two parts, since only a sample has the second.
  std::array<std::uint8_t, 7> recordHead_{};  // 4 unused bytes, AAh 55h, and the type.
  std::array<std::uint8_t, 5> sampleHead_{};  // The method, the packed length (2), 2 unused bytes.
};

}  // namespace grumblix
