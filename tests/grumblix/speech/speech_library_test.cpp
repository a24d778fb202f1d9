/*
 * Checks how the speech library opens files, finds samples by name or index, unpacks them and
 * reports failures. The tests build small libraries in memory with the writer, put them into the
 * Caller's folder and load from them through the parameter block. Some then damage or cut the
 * file, replace it on disk, or close its handle behind the library's back. A load that fails must
 * leave the sample loaded before, so several tests load a good one first.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "grumblix/speech/companion.h"
#include "tests/grumblix/speech/caller.h"
#include "tools/voice/speech_library_writer.h"

namespace tests {
namespace {

namespace companion = grumblix::ResidentCompanion;
namespace voice = tools::voice;
using pc::Bytes;
using voice::WriteSpeechLibrary;

// The file header takes 22 bytes, so the first record begins here and a file of 21 bytes is too
// short to open.
constexpr std::size_t FirstRecord = 22;
constexpr std::size_t RecordHeaderSize = 12;

voice::LibraryEntry Entry(const std::string& name, const Bytes& sample) {
  return {name, voice::PackStored(sample)};
}

TEST(SpeechLibrary, LoadsTheLargestSampleByEveryMethodAndRefusesOneByteMore) {
  Bytes sample(grumblix::LargestSample);
  // The square makes the bytes change faster and faster, so a misplaced part would show. The
  // values stay below 0x80.
  for (std::size_t i = 0; i < sample.size(); ++i) sample[i] = i * i / 5000 % 0x80;
  Caller caller;
  // A is stored as it is, B and C are packed as runs in two ways, and D unpacks to one byte too
  // many.
  ASSERT_EQ(caller.WriteAndOpen(WriteSpeechLibrary({
                Entry("A", sample),
                {"B", voice::PackSevenBitRuns(Bytes(sample.size(), 0x11)).value()},
                {"C", voice::PackMarkerRuns(Bytes(sample.size(), 0x99), {0x99, 0x01})},
                {"D", voice::PackMarkerRuns(Bytes(sample.size() + 1, 0x22), {0xFE})},
            })),
            0);
  // The order matters: d fails, so the sample of c must still be there.
  const std::vector<std::tuple<std::string, int, Bytes>> loads{
      {"a", 0, sample},
      {"b", 0, Bytes(sample.size(), 0x11)},
      {"c", 0, Bytes(sample.size(), 0x99)},
      {"d", -3, Bytes(sample.size(), 0x99)}};
  for (const auto& [name, result, expected] : loads) {
    EXPECT_EQ(caller.Load(name), result) << name;
    EXPECT_TRUE(caller.Sample() == expected) << name;
  }
}

TEST(SpeechLibrary, FindsTheFirstEntryWithTheUpperCaseNameOrAnyByItsIndex) {
  const std::string forty(40, 'N');
  Caller caller;
  caller.WriteAndOpen(WriteSpeechLibrary(
      {Entry("low", {1}), Entry("HIT", {2}), Entry("HI", {3}), Entry("HI", {4}),
       Entry(forty + "N", {5}), Entry(forty, {6}), Entry("", {7}), Entry("AZ{\x84", {8})}));

  // The wanted name is put into capitals and cut to 40 characters, so the 41 characters find entry
  // 6 and not 5. The bytes after z, { and 0x84, stay as they are.
  const std::vector<std::pair<std::string, std::uint8_t>> names{
      {"hi", 3}, {"HI", 3}, {forty + "N", 6}, {"", 7}, {"az{\x84", 8}};
  for (const auto& [name, sample] : names) {
    EXPECT_EQ(caller.Load(name), 0) << name;
    EXPECT_EQ(caller.Sample(), Bytes{sample}) << name;
  }
  // Indexes count from 1 and reach entries that a name cannot, such as "low" and the second "HI".
  for (std::uint8_t index = 1; index <= 8; ++index) {
    EXPECT_EQ(caller.Load(index), 0);
    EXPECT_EQ(caller.Sample(), Bytes{index});
  }
  // The stored "low" is not in capitals and so cannot match. An h alone must not match the start
  // of "HIT" or "HI".
  for (const char* name : {"low", "h"}) EXPECT_EQ(caller.Load(name), -3) << name;
  for (const std::uint16_t index : std::to_array<std::uint16_t>({0, 9})) {
    EXPECT_EQ(caller.Load(index), -3);
  }
}

TEST(SpeechLibrary, FindsEveryEntryOfALongDirectoryWhereverTheWindowCutsIt) {
  // Seven bytes plus the four digits of the name.
  constexpr int EntrySize = 11;
  // Each shift brings the ends of the windows one byte further into their entries.
  for (int shift = 0; shift < EntrySize; ++shift) {
    // The first entry is filler. Its name gets one letter shorter with each shift, and the entries
    // behind it move by one byte. Eleven shifts cover each place at which an entry can be cut.
    std::vector entries{Entry(std::string(255 - shift, 'X'), {})};
    for (int number = 1000; number < 1560; ++number) {
      // The sample is the low byte of the number, 232 for 1000, so loading a neighbour by mistake
      // is noticed.
      entries.push_back(Entry(std::to_string(number), {static_cast<std::uint8_t>(number)}));
    }
    Caller caller;
    caller.WriteAndOpen(WriteSpeechLibrary(entries));
    for (const voice::LibraryEntry& entry : std::span{entries}.subspan(1)) {
      ASSERT_EQ(caller.Load(entry.name), 0) << shift << ' ' << entry.name;
      ASSERT_EQ(caller.Sample(), entry.sample.bytes) << shift << ' ' << entry.name;
    }
  }
}

TEST(SpeechLibrary, DamageFailsTheLoadAndLeavesTheLastSample) {
  const Bytes sound = WriteSpeechLibrary({Entry("A", {1, 2}), Entry("B", {3, 4, 0x85})});
  // Record B starts at 22 + 12 + 2 = 36, behind the header and the two bytes of record A.
  constexpr std::size_t Record = FirstRecord + RecordHeaderSize + 2;
  const auto expectFailure = [](const Bytes& file, int result) {
    Caller caller;
    caller.WriteAndOpen(file);
    // Loading A first proves that the damage is confined to B, and gives the sample that has to
    // survive.
    EXPECT_EQ(caller.Load("a"), 0);
    EXPECT_EQ(caller.Load("b"), result);
    EXPECT_EQ(caller.Sample(), (Bytes{1, 2}));
  };

  struct Damage {
    const char* what;
    std::size_t place;
    std::uint8_t byte;
    int result;
  };
  // Places counted from the end lie in the entry of B, which is the last eight bytes of the file.
  // The others lie in its record.
  for (const Damage& damage : {
           Damage{"entry tag", sound.size() - 8, 0xBA, -3},
           Damage{"name length", sound.size() - 6, 200, -3},
           Damage{"record offset", sound.size() - 1, 0xFF, -3},
           Damage{"record tag", Record + 5, 0x54, -3},
           Damage{"record type", Record + 6, 2, -7},
           Damage{"method, by which it ends inside a run", Record + 7, 1, -3},
       }) {
    SCOPED_TRACE(damage.what);
    Bytes file = sound;
    file[damage.place] = damage.byte;
    expectFailure(file, damage.result);
  }

  // A cut of eight bytes removes the entry of B entirely, and the shorter cuts leave a part of it.
  for (std::size_t cut = 1; cut <= 8; ++cut) {
    SCOPED_TRACE("directory cut by " + std::to_string(cut));
    expectFailure({sound.data(), sound.data() + sound.size() - cut}, -3);
  }

  // A record may lie anywhere, so this one is moved behind the directory.
  Bytes moved = sound;
  // The last four bytes of the entry are the record's offset, lowest byte first. Changing this one
  // is enough while the file is shorter than 256 bytes.
  moved[moved.size() - 4] = static_cast<std::uint8_t>(moved.size());
  // The record has 12 + 3 bytes. The load is tried with 0 to 14 of them, and the last pass adds
  // the fifteenth, with which it succeeds below.
  for (std::size_t kept = 0; kept < RecordHeaderSize + 3; ++kept) {
    SCOPED_TRACE("record cut to " + std::to_string(kept));
    expectFailure(moved, -3);
    moved.push_back(sound[Record + kept]);
  }
  Caller caller;
  caller.WriteAndOpen(moved);
  EXPECT_EQ(caller.Load("b"), 0);
}

TEST(SpeechLibrary, TellsWhyAFileDoesNotOpen) {
  Caller caller;
  Bytes file = WriteSpeechLibrary({});
  EXPECT_EQ(caller.WriteAndOpen(file), 0);
  EXPECT_EQ(caller.WriteAndOpen(std::span{file}.first(21)), -1);
  file[17] = ' ';
  EXPECT_EQ(caller.WriteAndOpen(file), -1);
  EXPECT_EQ(caller.Open("missing.slb"), -1);
  // Results above 256 are 256 plus the DOS error: 3 for a missing path here, 5 for denied access
  // below.
  EXPECT_EQ(caller.Open("missing\\test.slb"), 259);
  std::filesystem::permissions(caller.folder.Path() / "test.slb",
                               std::filesystem::perms::owner_read);
  // The library opens its file for reading and writing, so a file that may just be read is
  // refused.
  EXPECT_EQ(caller.Open("test.slb"), 261);
}

TEST(SpeechLibrary, HoldsOneHandleBetweenOpeningAndClosing) {
  Caller caller;
  EXPECT_EQ(caller.Load("hi"), -1);
  EXPECT_EQ(caller.Close(), 0);
  const Bytes file = WriteSpeechLibrary({Entry("HI", {1})});
  // A DOS program has 20 handles by default, so one lost in each round would soon be missed. The
  // empty file is refused after it was opened, and its handle has to be given back too.
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(caller.WriteAndOpen(Bytes{}), -1);
    ASSERT_EQ(caller.WriteAndOpen(file), 0);
    ASSERT_EQ(caller.LoadFile("test.slb"), 0);
    ASSERT_EQ(caller.Load("hi"), 0);
  }
  EXPECT_EQ(caller.Close(), 0);
  EXPECT_EQ(caller.Load("hi"), -1);

  // A handle that fails to close is not tried again.
  caller.Open("test.slb");
  // Closes the library's handle behind its back. That it is still number 5, the first free one,
  // shows that the rounds above kept none.
  ASSERT_EQ(caller.computer.system.files.Close(5), pc::DosError::None);
  // Opening closes the old file first, and that fails with 256 + 6. The handle is then forgotten,
  // so the close below has nothing to do and succeeds.
  EXPECT_EQ(caller.Open("test.slb"), 262);
  EXPECT_EQ(caller.Close(), 0);
}

TEST(SpeechLibrary, SharesTheFileByTheMinorVersionAlone) {
  for (const pc::DosVersion version : {pc::DosVersion{2, 25}, {3, 10}, {5, 0}}) {
    EXPECT_EQ(grumblix::SlbOpenMode(version), 0x02);
  }
  // 0x02 means reading and writing, and 0x40 adds that other programs may use the file as well.
  for (const pc::DosVersion version : {pc::DosVersion{3, 20}, {6, 22}}) {
    EXPECT_EQ(grumblix::SlbOpenMode(version), 0x42);
  }
}

TEST(SpeechLibrary, LoadsTheStartOfARawFileWhoseNameIsCutTo64Characters) {
  Caller caller;
  const std::string name(64, 'n');
  caller.folder.Write(name, Bytes(70'000, 0x83));
  // The name is cut to its first 64 characters, which name the file. One character fewer names no
  // file and gives 256 + 2.
  EXPECT_EQ(caller.LoadFile(name + "never ending"), 0);
  EXPECT_EQ(caller.LoadFile(name.substr(1)), 258);
  // Of the 70,000 bytes the first 65,535 are taken, and the failed load after that has not touched
  // them.
  EXPECT_TRUE(caller.Sample() == Bytes(65'535, 0x83));
}

TEST(SpeechLibrary, ReopensItsFileOnlyWhileTheCompanionAnswers) {
  Caller caller;
  pc::Registers answer;
  int queries = 0;
  const pc::Handler handler{caller.machine.vectors, [&](pc::Registers& registers) {
                              ++queries;
                              EXPECT_EQ(registers.ax, companion::Query);
                              EXPECT_EQ(registers.bx, companion::Query);
                              registers = answer;
                            }};
  // A failed load gives an empty sample, which none of the comparisons below expects.
  const auto heard = [&] { return caller.Load("hi") == 0 ? caller.Sample() : Bytes{}; };

  // The open handle keeps the old file, and the new one has its directory elsewhere.
  caller.WriteAndOpen(WriteSpeechLibrary({Entry("HI", {1})}));
  // Removing the file first matters. Writing over it would change the file behind the open handle
  // too.
  std::filesystem::remove(caller.folder.Path() / "test.slb");
  caller.folder.Write("test.slb", WriteSpeechLibrary({Entry("HI", {2, 2})}));

  caller.machine.vectors.Set(companion::Interrupt, handler.Address());
  EXPECT_EQ(heard(), Bytes{1});
  // The word before the handler does not hold the marker yet, so the handler must not even be
  // called.
  EXPECT_EQ(queries, 0);
  caller.memory.WriteWord(handler.Address() + -2, companion::Marker);
  // AX alone and then BX alone carry the answer. Neither is enough, so the library stays with its
  // open file.
  answer = {.ax = companion::Answer};
  EXPECT_EQ(heard(), Bytes{1});
  answer = {.bx = companion::Answer};
  EXPECT_EQ(heard(), Bytes{1});
  answer.ax = companion::Answer;
  // With both registers right, each load reopens the file and finds the new one. Twenty rounds
  // would show a handle lost in reopening.
  for (int round = 0; round < 20; ++round) ASSERT_EQ(heard(), (Bytes{2, 2}));

  std::filesystem::remove(caller.folder.Path() / "test.slb");
  // The old handle is closed before the reopening fails. So this load gives -3, and the next one
  // finds no open library and gives -1.
  EXPECT_EQ(caller.Load("hi"), -3);
  EXPECT_EQ(caller.Load("hi"), -1);
  EXPECT_EQ(caller.Close(), 0);
}

}  // namespace
}  // namespace tests
