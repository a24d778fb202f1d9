/*
 * Checks the bytes of packed samples, the choice between the ways of packing, and the library file
 * that holds the results.
 */
#include "tools/voice/speech_library_writer.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace tools::voice {
namespace {

using namespace std::string_view_literals;

TEST(SpeechLibraryWriter, SevenBitRunsSplitLongRunsAndRefuseHighBytes) {
  // The top bit marks a repeated byte whose count follows: four 3s become 0x83, 4. Bytes above
  // 0x7F therefore have no place, and a count stops at 255.
  EXPECT_EQ(PackSevenBitRuns(Bytes{5, 3, 3, 3, 3, 0x7F}).value().bytes, (Bytes{5, 0x83, 4, 0x7F}));
  EXPECT_EQ(PackSevenBitRuns(Bytes(256, 0)).value().bytes, (Bytes{0x80, 255, 0}));
  EXPECT_FALSE(PackSevenBitRuns(Bytes{1, 0x80}));
}

TEST(SpeechLibraryWriter, MarkerRunsEscapeWhateverWouldReadAsTheMarker) {
  struct Case {
    Marker marker;
    Bytes sample;
    Bytes packed;
  };
  // The packed bytes open with the marker, whose second byte is 0 if it is one byte long. A run is
  // marker, count and value. A 9 that could be read as part of a marker is written as a run of
  // one, as in the last case, where the next run starts with 9 too.
  const std::vector<Case> cases{
      {{9, 0}, {1, 7, 7, 7, 7, 2}, {9, 0, 1, 9, 4, 7, 2}},
      {{9, 0}, {9, 1}, {9, 0, 9, 1, 9, 1}},
      {{9, 8}, {9, 7, 7, 7, 7, 7, 9}, {9, 8, 9, 9, 8, 5, 7, 9}},
      {{9, 8}, {9, 8}, {9, 8, 9, 8, 1, 9, 8}},
      {{9, 9}, {9, 7, 7, 7, 7, 7}, {9, 9, 9, 9, 1, 9, 9, 9, 5, 7}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(PackMarkerRuns(each.sample, each.marker).bytes, each.packed);
  }
}

TEST(SpeechLibraryWriter, TakesTheSmallestMethodThatLosesNothing) {
  EXPECT_EQ(PackSmallest(Bytes{1, 2, 3}).method, PackingMethod::Stored);
  EXPECT_EQ(PackSmallest(Bytes(20, 0x7F)).method, PackingMethod::SevenBitRuns);
  EXPECT_EQ(PackSmallest(Bytes(20, 0x80)).bytes, (Bytes{0, 0, 0, 20, 0x80}));

  // Where every byte is common, escaping a single one costs more than a longer marker does.
  Bytes crowded(100, 0xFF);
  for (int i = 0; i < 3 * 256; ++i) crowded.push_back(static_cast<std::uint8_t>(i));
  // The 100 equal bytes take four. A one-byte marker would save one there, but it occurs three
  // times among the other 768 and costs two more each time.
  EXPECT_EQ(PackSmallest(crowded).bytes.size(), 2 + 4 + 3 * 256);
}

TEST(SpeechLibraryWriter, LaysOutHeaderRecordsAndDirectory) {
  const Bytes library = WriteSpeechLibrary(
      {{"HI", PackStored(Bytes{0x12, 0x34})}, {"X", {PackingMethod::SevenBitRuns, {0x83, 4}}}});
  // The header has 22 bytes, so the first record is at 0x16. Each record is 12 bytes and 2 of
  // data, which puts the second at 0x24 and the directory at 0x32.
  EXPECT_EQ(std::string(library.begin(), library.end()),
            "Zelvarine Library\x1A\x32\0\0\0"
            "\0\0\0\0\xAA\x55\1\0\2\0\0\0\x12\x34"
            "\0\0\0\0\xAA\x55\1\1\2\0\0\0\x83\4"
            "\xBB\x55\2HI\x16\0\0\0"
            "\xBB\x55\1X\x24\0\0\0"sv);
  EXPECT_THROW(WriteSpeechLibrary({{"LONG", PackStored(Bytes(65'536))}}), std::length_error);
}

}  // namespace
}  // namespace tools::voice
