/*
 * Plays the part of a program that calls the speech package through its parameter block in memory.
 * A call puts the name and a marker value into the block, runs one entry of the library, and reads
 * the result back from there. Loaded samples are read from the caller's sample buffer, and Play
 * puts its own bytes into the same buffer. Tests use it as a local object or as a base class, each
 * with its own folder and machine.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "grumblix/speech/speaker_player.h"
#include "grumblix/speech/speech_library.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

namespace tests {

// A program that uses the speech package, in a folder of its own. Calls give Param::Result.
class Caller {
 public:
  Caller() {
    // The two segments are 0x1000 paragraphs apart, which is 64 KB, so a full packed buffer does
    // not run into the samples.
    grumblix::SlbPutParam(memory, grumblix::Param::PackedSegment, 0x2000);
    grumblix::SlbPutParam(memory, grumblix::Param::SampleSegment, 0x3000);
  }

  // The word is read as signed, so 0xFFFF becomes -1.
  int Result() const { return static_cast<std::int16_t>(memory.ReadWord(grumblix::Param::Result)); }

  int Open(std::string_view name) { return Call(&grumblix::SpeechLibrary::SlbOpen, name); }
  int Close() { return Call(&grumblix::SpeechLibrary::SlbClose); }
  int Load(std::string_view name) { return Call(&grumblix::SpeechLibrary::SlbLoadByName, name); }
  int LoadFile(std::string_view name) { return Call(&grumblix::SpeechLibrary::SlbLoadFile, name); }
  int Load(std::uint16_t index) {
    grumblix::SlbPutParam(memory, grumblix::Param::SampleIndex, index);
    return Call(&grumblix::SpeechLibrary::SlbLoadByIndex);
  }

  int WriteAndOpen(pc::ByteView file) {
    // Written in small letters and opened in capitals, so the open also shows that DOS names
    // ignore case.
    folder.Write("test.slb", file);
    return Open("TEST.SLB");
  }

  // Returns a copy, which a later load cannot change.
  pc::Bytes Sample() const {
    const pc::ByteView sample =
        SampleBuffer().first(memory.ReadWord(grumblix::Param::SampleLength));
    return {sample.begin(), sample.end()};
  }

  // The sample must fit the buffer, and its length must fit 16 bits. Neither is checked here.
  // Result is left as it was.
  void Play(const pc::Bytes& sample) {
    std::copy(sample.begin(), sample.end(), SampleBuffer().begin());
    memory.WriteWord(grumblix::Param::SampleLength, static_cast<std::uint16_t>(sample.size()));
    player.SpkPlay();
  }

  // The order matters: the computer needs the folder's path, and the members below refer to the
  // computer. They are destroyed in reverse.
  TemporaryFolder folder;
  ScriptedPc computer{{.folder = folder.Path()}};
  pc::Machine& machine = computer.system.machine;
  pc::Memory& memory = machine.memory;
  grumblix::SpeechLibrary library{computer.system};
  grumblix::SpeakerPlayer player{machine};

 private:
  static constexpr pc::FarAddress Name{0x1234, 0x0056};
  // An entry that stores no result shows up as this value instead of passing with the result of
  // the call before.
  static constexpr std::uint16_t NoResultYet = 0x7777;

  std::span<std::uint8_t> SampleBuffer() const {
    return grumblix::CallersBuffer(memory, grumblix::Param::SampleSegment);
  }

  int Call(void (grumblix::SpeechLibrary::*entry)(), std::string_view name = {}) {
    *std::copy(name.begin(), name.end(), memory.Block(Name, name.size() + 1).begin()) = 0;
    memory.WritePointer(grumblix::Param::NamePointer, Name);
    memory.WriteWord(grumblix::Param::Result, NoResultYet);
    (library.*entry)();
    return Result();
  }
};

}  // namespace tests
