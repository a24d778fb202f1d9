/*
 * Compiles short tunes to the bytes of a song and compares them with records written out here, or
 * walks them with a reader. Each tune is the shared Horn text with a few lines added, parsed to a
 * Score and then written. Faulty tunes go the same way and must throw with a line number.
 */
#include "tools/score/song_writer.h"

#include "tests/tools/score/score_text.h"

namespace tools::score {
namespace {

using testing::ElementsAreArray;

// Six rows a second.
const std::string Horn = R"(tempo 180 2 2
instrument horn -6dB
  modulator multiple 2 attenuation 20 feedback 5 attack 6 decay 3 sustain 2 release 1 tremolo
  carrier attack 8 hold vibrato
voice lead horn
chord fifth f3 c4
)";

Bytes Compile(const std::string& text) { return WriteSong(Parse(Horn + text)); }

TEST(SongWriter, LaysOutHeaderInstrumentsAndEvents) {
  // Attack 6 and decay 3 share the byte 0x63, and feedback 5 is doubled to 0x0A. In an event 0x20
  // announces a note and its instrument, 0x40 a volume and 0x80 a command, with the channel in the
  // low bits. A 0 ends the row.
  const std::vector<Bytes> records{
      {16, 1, 1, 2},  // The tempo and the counts.
      {0},            // The order.
      {0, 0, 9, 0x82, 0x61, 20, 63, 0x63, 0x80, 0x21, 0, 0, 0, 0x0A},
      {0, 0, 64, 1, 1, 63, 63, 0, 0, 0, 0, 0, 0, 0},  // The silent instrument.
      {25, 0},                                        // The length of the pattern.
      {0x20, 0x35, 1, 0x21, 0x40, 1, 0},              // The chord takes two channels.
      {0x60, 0x49, 1, 17, 0x21, 12, 2, 0},            // A softer note has a higher volume.
      {0},
      {0x20, 12, 2, 0x80, 3, 0, 0},  // The rest, and the break.
  };
  Bytes wanted;
  for (const Bytes& record : records) Append(wanted, record);
  EXPECT_THAT(Compile("pattern a\n  lead fifth:1 mp a4:2 r:1 |\norder a"),
              ElementsAreArray(wanted));
}

TEST(SongWriter, StoresARepeatedPatternOnce) {
  const Bytes song =
      Compile(R"(phrase rest r:4 | % | % | % | % | % | % | % | % | % | % | % | % | % | %
pattern a
  lead c4:4 | rest |
pattern b
  lead d4:4 | rest |
order a b a)");
  pc::ByteReader reader{song};
  reader.Skip(2);
  const int positions = reader.Byte();
  const int instruments = reader.Byte();
  EXPECT_THAT(reader.Take(positions), testing::ElementsAre(0, 1, 0));
  reader.Skip(14 * instruments);
  for (int pattern = 0; pattern < 2; ++pattern) {
    const int length = reader.Word();
    // Two bytes of length, two events of three bytes and 64 row ends. One bar of note and fifteen
    // of rest fill all 64 rows, so no break follows.
    EXPECT_EQ(length, 2 + 2 * 3 + 64);
    reader.Skip(length - 2);
  }
  // A second copy of pattern a would leave bytes unread here.
  EXPECT_TRUE(reader.AtEnd() && !reader.Failed());
}

TEST(SongWriter, RefusesWhatThePlayerCannotPlay) {
  const std::string tune = "pattern a\n  lead c4:4 |\norder a";
  ExpectRefused(
      {
          {"chord all c2 d2 e2 f2 g2 a2 b2 c3 d3 e3\npattern a\n  lead all:4 |\norder a",
           "tune:5: the chip has only nine channels"},
          {"pattern a\n  lead c4 /d4 |\norder a", "tune:8: a song has no slides"},
          {"instrument b 0dB\n  carrier\n" + tune, "tune:7: an FM instrument is a modulator"},
          {"instrument b 0dB\n  modulator\n  carrier decay 16\n" + tune, "tune:9: 16 is not"},
      },
      Compile);
}

}  // namespace
}  // namespace tools::score
