#pragma once

#include <cstdint>

#include "grumblix/speech/speaker_player.h"
#include "grumblix/speech/speech_library.h"
#include "platform/services/pc.h"

namespace grumblix {

// The prank's side of the speech package. Any error of the library ends the program.
class Voice {
 public:
  // Takes the two buffers that every sample passes through, and switches key-stop on.
  explicit Voice(pc::Pc& pc);

  void OpenSpeechLibrary(const pc::Text& name);
  // Returns when the sample has ended or a key has stopped it.
  void Say(const pc::Text& name);
  void ReleaseSpeech();

 private:
  // A block of the far heap, with room to start on a paragraph: the library takes only a segment.
  class AlignedBuffer {
   public:
    AlignedBuffer(pc::Dos& dos, pc::FarAddress block) : dos_{dos}, block_{block} {}
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;
    ~AlignedBuffer() { Free(); }

    std::uint16_t Segment() const;
    void Free();

   private:
    pc::Dos& dos_;
    pc::FarAddress block_;
    bool freed_ = false;
  };

  AlignedBuffer AllocAlignedBuffer(std::uint32_t size);
  void PassName(const pc::Text& name, pc::FarAddress variable);
  void CheckResult();
  [[noreturn]] void FailLibraryError(int code);

  pc::Pc& pc_;
  pc::Memory& memory_ = pc_.machine.memory;
  AlignedBuffer packedBuffer_ = AllocAlignedBuffer(LargestSample);
  AlignedBuffer sampleBuffer_ = AllocAlignedBuffer(LargestSample);
  SpeechLibrary library_{pc_};
  SpeakerPlayer player_{pc_.machine};
};

}  // namespace grumblix
