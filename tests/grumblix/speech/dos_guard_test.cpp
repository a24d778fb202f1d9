/*
 * Checks that file errors in the speech package are turned into results without the calling
 * program noticing. The first test drives the guard by hand: it enters, raises a critical error,
 * asks for the result and leaves. The second goes through the library with a file that cannot be
 * read, and watches the caller's error handler and its disk transfer area.
 */
#include "grumblix/speech/dos_guard.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/grumblix/speech/caller.h"

namespace tests {
namespace {

using grumblix::SpeechResult;
using pc::Interrupt;

TEST(DosGuard, RecordsCriticalErrorsAndIsLeftOnceHoweverOftenItWasEntered) {
  ScriptedPc pc;
  pc::Vectors& vectors = pc.system.machine.vectors;
  const pc::FarAddress callersHandler = vectors.Get(Interrupt::CriticalError);
  grumblix::DosGuard guard{pc.system};

  guard.SlbEnterDos();
  // The low byte of DI holds the error code, here 0x0C. The answer 3 in AX tells DOS to fail the
  // call.
  EXPECT_EQ(vectors.Raise(Interrupt::CriticalError, {.di = 0xFF0C}).ax, 3);
  EXPECT_EQ(guard.SlbDosResult(pc::DosError::None), SpeechResult{0x0C});
  // The recorded error was used up by the question before, so the DOS error counts now: 256 plus
  // code 6 for an invalid handle.
  EXPECT_EQ(guard.SlbDosResult(pc::DosError::InvalidHandle), SpeechResult{262});
  guard.SlbEnterDos();
  EXPECT_EQ(guard.SlbDosResult(pc::DosError::None), SpeechResult::Success);
  // One leave undoes both entries. The second entry must not have saved the guard's own handler as
  // the caller's.
  guard.SlbLeaveDos();
  EXPECT_EQ(vectors.Get(Interrupt::CriticalError), callersHandler);

  const pc::FarAddress later{0x1111, 0x2222};
  vectors.Set(Interrupt::CriticalError, later);
  // A leave without an entry must not put back an old handler over one that was set since.
  guard.SlbLeaveDos();
  EXPECT_EQ(vectors.Get(Interrupt::CriticalError), later);
}

TEST(DosGuard, KeepsAFailingDiskAndTheSearchRecordFromTheCaller) {
  Caller caller;
  pc::DosFiles& files = caller.computer.system.files;
  int questions = 0;
  // Stands for a caller that would ask the user about a disk error. It must not be reached through
  // the library.
  const pc::Handler askTheUser{caller.machine.vectors, [&](pc::Registers&) { ++questions; }};
  caller.machine.vectors.Set(Interrupt::CriticalError, askTheUser.Address());
  const pc::FarAddress transferAddress = files.transferAddress;
  // A DOS file search writes a record of 43 bytes here. The filling shows whether a byte of it was
  // touched.
  const auto callersArea = caller.memory.Block(transferAddress, 43);
  std::fill(callersArea.begin(), callersArea.end(), 0xEE);

  // This opens like any file, but reading its start is a real input error.
  std::filesystem::create_symlink("/proc/self/mem", caller.folder.Path() / "bad.slb");
  EXPECT_EQ(caller.Open("bad.slb"), 261);
  // The failed read left the file open, so the result is -3 for a sample not found and not -1 as
  // without an open library.
  EXPECT_EQ(caller.Load("hi"), -3);
  EXPECT_EQ(caller.LoadFile("bad.slb"), 261);
  EXPECT_EQ(caller.Open("missing.slb"), -1);

  EXPECT_EQ(questions, 0);
  EXPECT_EQ(files.transferAddress, transferAddress);
  EXPECT_THAT(pc::Bytes(callersArea.begin(), callersArea.end()), testing::Each(0xEE));
  // The same read outside the library does reach the caller's handler, which shows that the zero
  // above means something.
  files.Load("bad.slb", 1);
  EXPECT_EQ(questions, 1);
}

}  // namespace
}  // namespace tests
