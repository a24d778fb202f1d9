#include "tools/score/score_parser.h"

#include <sstream>

#include "tests/tools/score/score_text.h"

namespace tools::score {
namespace {

const std::string Band = R"(tempo 120 2 4
instrument reed -6dB
  tone
drum kick a1 0dB
  tone
voice lead reed
voice drums
chord Am a3 c4 e4
)";

// Each note as its pitches, its steps and its level.
std::string Describe(const Part& part) {
  std::ostringstream text;
  for (const Note& note : part) {
    text << (note.slide ? "/" : "") << (note.IsRest() ? "r" : "");
    for (const int pitch : note.pitches) text << pitch << ',';
    text << note.steps << (note.vibrato ? "~" : "");
    if (!note.IsRest()) text << '@' << note.level;
    text << ' ';
  }
  return text.str();
}

TEST(ScoreParser, LengthsAndDynamicsHoldAndMarksDoNot) {
  const Score score = Parse(Band + R"(pattern a
  lead c4 p bb3:2' f#4 |
  lead -:3 /g4~ Am:2 |
order a)");
  // The mark ' turns two steps into one of sound and one of rest. The f#4 takes the length 2 from
  // the note before it, and -:3 adds three steps across the bar line, which makes 5. The vibrato
  // of g4 does not carry over to the chord, but its level does.
  EXPECT_EQ(Describe(score.voices[0].part),
            "48,4@-6 46,1@-15 r1 54,5@-15 /55,3~@-15 45,48,52,2@-15 ");
  // A voice that the pattern leaves out rests for the whole length, two bars of 8 steps.
  EXPECT_EQ(Describe(score.voices[1].part), "r16 ");
}

TEST(ScoreParser, WritesOutPhrasesRepeatsAndBorrowedVoicesInOrder) {
  const Score score = Parse(Band + R"(phrase beat kick:6 r:2
pattern a
  lead  c4:8 | % |
  drums beat | kick:8 |
pattern b from a
  lead  d4:8 | e4 |
order b
order a)");
  EXPECT_EQ(score.steps, 32);
  // The order puts b first, so 50 and 52 come before the two 48s of a.
  EXPECT_EQ(Describe(score.voices[0].part), "50,8@-6 52,8@-6 48,8@-6 48,8@-6 ");
  // Pattern b writes no drums and takes those of a, so the same bars appear twice. The phrase is
  // written out as 6 steps of kick and 2 of rest.
  EXPECT_EQ(Describe(score.voices[1].part), "21,6@0 r2 21,8@0 21,6@0 r2 21,8@0 ");
}

TEST(ScoreParser, MistakesNameTheirLine) {
  ExpectRefused(
      {
          {"pattern a\n  lead c4 c4 | c4:3 c4:4 |", "tune:10: bar 2 has 7 steps, not 8"},
          {"pattern a\n  lead c4 c4 | c4", "tune:10: the line does not end with a bar line"},
          {"pattern a\n  lead c4:8 |\n  drums r:8 | % |", "tune:11: the voices differ in length"},
          {"pattern a\n  lead h4 c4 |", "tune:10: h4 is not a note"},
          {"pattern a\n  lead - c4 |", "tune:10: there is no note to go on with"},
          {"pattern a\n  lead c4' /d4 |", "tune:10: a slide joins"},
          {"pattern a\n  drums c4 c4 |", "tune:10: the voice has no instrument"},
          {"pattern a\n  lead c4 c4 |", "tune:10: the score has no order"},
          {"order a", "tune:9: there is no pattern 'a'"},
          {"chord Am a2", "tune:9: 'Am' is defined twice"},
          {"chord C e4 c4", "tune:9: the pitches of a chord go upwards"},
          {"instrument horn\n  tone", "tune:9: 'instrument' needs more"},
      },
      [](const std::string& text) { Parse(Band + text); });
}

}  // namespace
}  // namespace tools::score
