#include "obituary/printout.h"

#include <array>
#include <utility>

#include "obituary/box.h"

namespace obituary {
namespace {

constexpr pc::Text Margin = Blanks(20);

// Code 255, which prints as a blank.
constexpr pc::Text EmptyRow = "\u00A0\u00A0";
constexpr std::array Header{Blanks(33) + "-  ILVOTEK - ", EmptyRow, EmptyRow};

// The name and the dates have a small cross beside them.
pc::Text RightEnd(int line) {
  switch (line) {
    case Notice::NameLine: return "─┼─   │";
    case Notice::DateLine: return "│    │";
    default: return "│";
  }
}

// A typed line that reaches the cross is not cut for it: the row grows instead.
pc::Text BoxRow(const Notice& notice, int line) {
  const pc::Text& text = notice.Line(line);
  const pc::Text start = "│" + Blanks((BoxInside - text.Length()) / 2) + text;
  const pc::Text end = RightEnd(line);
  return start + Blanks(BoxSides.Length() - start.Length() - end.Length()) + end;
}

}  // namespace

void Printout::PrintNotice(const Notice& notice) {
  if (!std::exchange(headerPrinted_, true)) {
    for (const pc::Text& row : Header) printer_.PrintRow(row);
  }
  printer_.PrintRow(Margin + BoxTop);
  for (int line = 1; line <= Notice::Lines; ++line) {
    printer_.PrintRow(Margin + BoxRow(notice, line));
    if (line == Notice::MournersLine) printer_.PrintRow(Margin + BoxSeparator);
  }
  printer_.PrintRow(Margin + BoxBottom);
  printer_.Eject();
}

}  // namespace obituary
