#include "obituary/notice.h"

#include "obituary/foot_tables.h"
#include "obituary/head_tables.h"
#include "obituary/name_tables.h"

namespace obituary {
namespace {

// A row of the table, and what follows it.
struct Phrase {
  int line = 0;
  PhraseTable table;
  pc::Text ending;
};

constexpr auto Phrases = std::to_array<Phrase>({
    {1, AddressPhrases},
    {2, FirstNames, " "},
    {2, Surnames},
    {3, DateLines},
    {5, VerseLines},
    {6, VerseLines},
    {7, VerseLines},
    {9, SignOffLines},
    {10, FirstNames, ","},
    {10, FirstNames, ","},
    {10, FirstNames},
    {11, BlessingLines},
    {12, PlaceLines},
    {13, CircumstanceLines, "."},
});

const pc::Text& Draw(PhraseTable table, pc::Random& random) {
  return table[random.Below(static_cast<int>(table.size()))];
}

}  // namespace

void RollSection(Notice& notice, NoticeSection section, pc::Random& random) {
  for (int line = section.firstLine; line < section.firstLine + section.lines; ++line) {
    pc::Text text;
    for (const Phrase& phrase : Phrases) {
      if (phrase.line == line) text += Draw(phrase.table, random) + phrase.ending;
    }
    notice.SetLine(line, text);
  }
}

void ComposeNotice(Notice& notice, pc::Random& random) {
  for (const NoticeSection section : NoticeSections) RollSection(notice, section, random);
}

}  // namespace obituary
