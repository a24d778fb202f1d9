/*
 * Prints a story page, six proposals and an arrow, and hides most of the printing behind palette
 * fades. The constructor cuts the built-in text into lines of fixed width, which the other methods
 * only look up. Text is printed while the palette entries of its two colours are dark, and the
 * fades then raise them. The arrow's row is stored, but no choice of page reads it.
 */
#include "adventure/game_screen.h"

#include <algorithm>
#include <set>

#include "adventure/data/phrase_text.h"
#include "adventure/data/story_text.h"
#include "adventure/text_screens.h"
#include "common/screen.h"

namespace adventure {
namespace {

constexpr int LineWidth = 71;
constexpr int PhraseWidth = 42;
constexpr int ArrowColumn = 3;
// VGA text mode by default maps colours 0 to 5 to the DAC entries of the same number, so green and
// blue can serve as indices themselves.
constexpr int PageEntry = static_cast<int>(PageColour);
constexpr int ProposalEntry = static_cast<int>(ProposalColour);
constexpr int FullLevel = 60;

pc::Text TakeText(pc::ByteReader& reader, int width) {
  pc::Text text;
  for (const std::uint8_t code : reader.Take(width)) text += static_cast<char>(code);
  return text;
}

// Full level gives 60, 5, 30, a pinkish red in place of the stock green.
void StepPageLevel(pc::Pc& pc, int level) {
  common::SetDacEntry(pc, PageEntry, level, 5, level / 2);
  common::WaitRetrace(pc);
}

void StepProposalLevel(pc::Pc& pc, int level) {
  common::SetDacEntry(pc, ProposalEntry, level, level, 1);
  common::WaitRetrace(pc);
}

}  // namespace

GameScreen::GameScreen(pc::Pc& pc) : pc_{pc} { FillStoryTables(); }

void GameScreen::FirstPage() {
  currentPage_ = pc_.random.Below(PageCount);
  ShowPage();
}

void GameScreen::NextPage() {
  FadeTextOut();
  // The image fills the whole screen, so it wipes the arrow too, which has to be drawn again
  // below.
  DrawFrame(pc_);
  // Drawing until the number differs ends only because there are at least two pages.
  const int previousPage = currentPage_;
  while (currentPage_ == previousPage) currentPage_ = pc_.random.Below(PageCount);
  DrawArrow();
  DrawOptions();
  PrintPage();
  FadeTextIn();
  common::FlushKeyboard(pc_);
}

void GameScreen::ArrowUp() {
  arrowRow_ = std::max(arrowRow_ - 1, FirstProposalRow);
  DrawArrow();
  // At row 17 the arrow stays put, and the blanks fall on row 18, where no arrow stands.
  pc_.console.WriteAt(ArrowColumn, arrowRow_ + 1, "  ");
}

void GameScreen::ArrowDown() {
  arrowRow_ = std::min(arrowRow_ + 1, LastProposalRow);
  DrawArrow();
  pc_.console.WriteAt(ArrowColumn, arrowRow_ - 1, "  ");
}

void GameScreen::ShowPage() {
  // The caller may leave these entries at any level, so they go black before the text is printed.
  common::SetDacEntry(pc_, PageEntry, 0, 0, 0);
  common::SetDacEntry(pc_, ProposalEntry, 0, 0, 0);
  PrintPage();
  DrawOptions();
  FadeTextIn();
  DrawArrow();
}

void GameScreen::FillStoryTables() {
  // The reader takes 12 * 9 * 71 = 7668 bytes for the pages, and a text of another size would
  // shift or cut the lines.
  static_assert(data::StoryText.size() == PageCount * PageLines * LineWidth);
  static_assert(data::PhraseText.size() == PhraseCount * PhraseWidth);
  pc::ByteReader story{data::StoryText};
  for (auto& page : storyPages_) {
    for (pc::Text& line : page) line = TakeText(story, LineWidth);
  }
  pc::ByteReader phrases{data::PhraseText};
  for (pc::Text& phrase : actionPhrases_) phrase = TakeText(phrases, PhraseWidth);
}

void GameScreen::PrintPage() {
  pc_.console.SetColour(PageColour);
  int row = 4;
  for (const pc::Text& line : storyPages_[currentPage_]) pc_.console.WriteAt(4, row++, line);
}

void GameScreen::DrawOptions() {
  std::array<int, ProposalCount> chosenPhrases{};
  // One repeat, as in 5, 9, 5, leaves the set smaller than six, and then all six are drawn anew.
  do {
    for (int& phrase : chosenPhrases) phrase = pc_.random.Below(PhraseCount);
  } while (std::set(chosenPhrases.begin(), chosenPhrases.end()).size() < ProposalCount);

  pc_.console.SetColour(ProposalColour);
  int row = FirstProposalRow;
  for (const int phrase : chosenPhrases) pc_.console.WriteAt(6, row++, actionPhrases_[phrase]);
}

void GameScreen::DrawArrow() {
  pc_.console.SetColour(pc::Colour::LightGreen);
  pc_.console.WriteAt(ArrowColumn, arrowRow_, "─>");
}

void GameScreen::FadeTextIn() {
  for (int level = 0; level <= FullLevel; ++level) StepPageLevel(pc_, level);
  for (int level = 0; level <= FullLevel; ++level) StepProposalLevel(pc_, level);
}

void GameScreen::FadeTextOut() {
  for (int level = FullLevel; level >= 0; --level) StepPageLevel(pc_, level);
  // Level 0 still has green at 5, so black has to be set outright.
  common::SetDacEntry(pc_, PageEntry, 0, 0, 0);
  for (int level = FullLevel; level >= 0; --level) StepProposalLevel(pc_, level);
}

}  // namespace adventure
