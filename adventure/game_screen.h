#pragma once

#include <array>

#include "platform/base/text.h"
#include "platform/services/pc.h"

namespace adventure {

// The page and the proposals have text colours of their own, whose palette entries the fades turn.
inline constexpr pc::Colour PageColour = pc::Colour::Green;
inline constexpr pc::Colour ProposalColour = pc::Colour::Blue;

// A story page, six proposals under it, and the arrow that pretends to choose among them.
class GameScreen {
 public:
  explicit GameScreen(pc::Pc& pc);

  void FirstPage();
  void NextPage();
  void ArrowUp();
  void ArrowDown();

  // Fades the current page in from black with new proposals, on a frame that is drawn already.
  void ShowPage();

 private:
  static constexpr int PageCount = 12;
  static constexpr int PageLines = 9;
  static constexpr int PhraseCount = 71;
  static constexpr int ProposalCount = 6;
  static constexpr int FirstProposalRow = 17;
  static constexpr int LastProposalRow = FirstProposalRow + ProposalCount - 1;

  void FillStoryTables();
  void PrintPage();
  void DrawOptions();
  void DrawArrow();
  void FadeTextIn();
  void FadeTextOut();

  pc::Pc& pc_;
  std::array<std::array<pc::Text, PageLines>, PageCount> storyPages_;
  std::array<pc::Text, PhraseCount> actionPhrases_;
  int currentPage_ = 0;  // Counted from 0.
  int arrowRow_ = FirstProposalRow;
};

}  // namespace adventure
