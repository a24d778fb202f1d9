/*
 * Composes many notices to see which texts each numbered line can take, then prints notices with
 * fixed lines and compares the paper character by character. Line numbers start at 1 and are the
 * same for composing, setting and printing.
 */
#include "obituary/notice.h"

#include <gmock/gmock.h>

#include <set>

#include "obituary/printout.h"
#include "tests/support/scripted_pc.h"

namespace tests {
namespace {

using obituary::Notice;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(Notice, DrawsEveryRowOfItsTablesAndCutsWhatIsTooLong) {
  pc::Random random;
  Notice notice;
  // One place more than there are lines, so that the line number is the index; place 0 stays
  // unused.
  std::array<std::set<std::string>, Notice::Lines + 1> seen;
  // Enough for every row of a table to turn up. With 42 equally likely rows, 400 draws miss a
  // given one about once in 15,000 tries.
  for (int i = 0; i < 400; ++i) {
    ComposeNotice(notice, random);
    for (int line = 1; line <= Notice::Lines; ++line) seen[line].insert(notice.Line(line).Utf8());
  }
  std::vector<std::size_t> rows;
  for (const int line : {1, 3, 5, 6, 7, 9, 11, 12, 13}) rows.push_back(seen[line].size());
  EXPECT_THAT(rows, ElementsAre(25, 16, 42, 42, 42, 19, 14, 23, 14));
  EXPECT_THAT(seen[2], Each(MatchesRegex("[^ ,]+ [^ ]+")));
  EXPECT_THAT(seen[2], Contains(StartsWith("Irma ")));
  EXPECT_THAT(seen[2], Contains(EndsWith(" Hurme")));
  EXPECT_THAT(seen[4], ElementsAre(""));
  EXPECT_THAT(seen[8], ElementsAre(""));
  // This text and the last one below are exactly 40 characters long, the most a line holds.
  EXPECT_THAT(seen[9], Contains("Kiitos käynnistä ja tervetuloa uudelleen"));
  EXPECT_THAT(seen[10], Each(MatchesRegex("[^ ,]+,[^ ,]+,[^ ,]+")));
  // The same name must be able to come first, in the middle and last.
  for (const char* mourners : {"Irma,.*", ".*,Irma,.*", ".*,Irma"}) {
    EXPECT_THAT(seen[10], Contains(MatchesRegex(mourners)));
  }
  EXPECT_THAT(seen[11], Contains("Kuopattu"));
  EXPECT_THAT(seen[13], Contains("muuten vaan."));
  EXPECT_THAT(seen[13], Contains("ilon ollessa taivaallisissa korkeuksissa"));
}

TEST(Printout, BoxesTheNoticeAndHasItsHeaderOnlyOnce) {
  Notice notice;
  notice.SetLine(1, "Armaamme");
  notice.SetLine(2, "Irma Portaankorva");
  notice.SetLine(3, "3.5.1956 - 9.1.1995");
  notice.SetLine(5, "Omenankukat varisevat nuoruutes vuorilla");
  // One character shorter than the line above. The odd space goes to the right: 40 - 39 leaves 1,
  // and half of it rounds down to 0 on the left.
  notice.SetLine(6, "Omenankukat varisevat nuoruutes vuorill");
  notice.SetLine(10, "a | b > c");
  notice.SetLine(13, "ä");
  const std::string box =
      "                    ┌──────────────────────────────────────────┐\n"
      "                    │                 Armaamme                 │\n"
      "                    │            Irma Portaankorva       ─┼─   │\n"
      "                    │           3.5.1956 - 9.1.1995       │    │\n"
      "                    │                                          │\n"
      "                    │ Omenankukat varisevat nuoruutes vuorilla │\n"
      "                    │ Omenankukat varisevat nuoruutes vuorill  │\n"
      "                    │                                          │\n"
      "                    │                                          │\n"
      "                    │                                          │\n"
      "                    │                a | b > c                 │\n"
      "                    │------------------------------------------│\n"
      "                    │                                          │\n"
      "                    │                                          │\n"
      "                    │                    ä                     │\n"
      "                    └──────────────────────────────────────────┘\n";
  const std::string header = std::string(33, ' ') + "-  ILVOTEK - \n\u00A0\u00A0\n\u00A0\u00A0\n";

  ScriptedPc pc;
  obituary::Printout printout{pc.system.printer};
  printout.PrintNotice(notice);
  // The same Printout prints again, and its second sheet starts with the box at once.
  printout.PrintNotice(notice);
  EXPECT_THAT(pc.host.printouts, ElementsAre(header + box, box));
}

TEST(Printout, RowGrowsWhenItsTextReachesTheCross) {
  Notice notice;
  // The box is 42 wide inside, and the cross normally starts after 36 columns in this row and 37
  // in the next. Forty characters after one space take 41, so the cross moves and the row becomes
  // 47 wide. In the next row 4 + 34 is 38, which makes it 43.
  notice.SetLine(2, pc::Text{"n"}.Repeated(40));
  notice.SetLine(3, pc::Text{"d"}.Repeated(34));
  ScriptedPc pc;
  obituary::Printout{pc.system.printer}.PrintNotice(notice);
  EXPECT_THAT(pc.host.printouts.at(0),
              testing::HasSubstr("│ " + std::string(40, 'n') + "─┼─   │\n" + std::string(20, ' ') +
                                 "│    " + std::string(34, 'd') + "│    │\n"));
}

}  // namespace
}  // namespace tests
