#pragma once

#include <array>

#include "platform/base/text.h"
#include "platform/services/random.h"

namespace obituary {

// The lines of a death notice, counted from 1.
class Notice {
 public:
  static constexpr int Lines = 13;
  static constexpr int Width = 40;

  static constexpr int NameLine = 2;
  static constexpr int DateLine = 3;
  static constexpr int MournersLine = 10;

  const pc::Text& Line(int line) const { return lines_[line - 1]; }
  // What does not fit the width is dropped.
  void SetLine(int line, const pc::Text& text) { lines_[line - 1] = text.First(Width); }

 private:
  std::array<pc::Text, Lines> lines_;
};

// What is rolled or typed in one go.
struct NoticeSection {
  int firstLine = 0;
  int lines = 1;
};

// In the order of the menu. Lines 4 and 8 belong to none, and stay empty.
inline constexpr auto NoticeSections =
    std::to_array<NoticeSection>({{1}, {2}, {3}, {5, 3}, {9}, {10}, {11, 3}});

void RollSection(Notice& notice, NoticeSection section, pc::Random& random);
void ComposeNotice(Notice& notice, pc::Random& random);

}  // namespace obituary
