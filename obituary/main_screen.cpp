#include "obituary/main_screen.h"

#include "obituary/box.h"
#include "obituary/menu.h"

namespace obituary {
namespace {

using pc::Colour;

constexpr int HalfScreen = pc::TextColumns / 2;
constexpr int BoxRow = 2;
constexpr int MenuRow = 18;

void WriteCentredIn(pc::Console& console, const pc::Text& text, int row, int margin, int width) {
  console.MoveTo(margin + (width - text.Length()) / 2, row);
  console.WriteLine(text);
}

void WriteCentredLeft(pc::Console& console, const pc::Text& text, int row) {
  WriteCentredIn(console, text, row, 0, HalfScreen);
}

void WriteCentredRight(pc::Console& console, const pc::Text& text, int row) {
  WriteCentredIn(console, text, row, HalfScreen, HalfScreen);
}

void DrawNotice(pc::Console& console, const Notice& notice) {
  SetColours(console, Colour::White);
  int row = BoxRow;
  WriteCentred(console, BoxTop, row++);
  for (int line = 1; line <= Notice::Lines; ++line) {
    WriteCentred(console, BoxSides, row);
    WriteCentred(console, notice.Line(line), row++);
    if (line == Notice::MournersLine) WriteCentred(console, BoxSeparator, row++);
  }
  WriteCentred(console, BoxBottom, row);
}

void DrawCross(pc::Console& console, int column) {
  SetColours(console, Colour::LightGrey);
  for (int row = 5; row <= 13; ++row) console.WriteAt(column, row, "     │     ");
  console.WriteAt(column, 7, "─────┼─────");
}

}  // namespace

void SetColours(pc::Console& console, Colour text, Colour background) {
  console.SetColour(text);
  console.SetBackground(background);
}

void WriteCentred(pc::Console& console, const pc::Text& text, int row) {
  WriteCentredIn(console, text, row, 0, pc::TextColumns);
}

void DrawScreen(pc::Pc& pc, const Notice& notice, int selectedItem) {
  pc::Console& console = pc.console;
  DrawMenu(pc, selectedItem);
  SetColours(console, Colour::LightRed);
  for (const int column : {4, 68}) console.WriteAt(column, 1, "ILVOTEK");
  DrawNotice(console, notice);
  for (const int column : {3, 67}) DrawCross(console, column);
  SetColours(console, Colour::White);
}

void DrawMenu(pc::Pc& pc, int selectedItem) {
  pc::Console& console = pc.console;
  for (int item = 1; item <= ExitItem; ++item) {
    const Colour background = item == selectedItem ? Colour::Blue : Colour::Black;
    if (item <= SectionItems) {
      SetColours(console, Colour::Yellow, background);
      WriteCentredLeft(console, MenuItems[item - 1], MenuRow + item - 1);
    } else {
      SetColours(console, Colour::LightMagenta, background);
      WriteCentredRight(console, MenuItems[item - 1], MenuRow + item - ComposeItem);
    }
  }
  SetColours(console, Colour::Magenta);
  console.MoveTo(23, 1);
  console.WriteLine("Surumasiina 1." + pc::Text::FromNumber(pc.random.Below(100)));
  SetColours(console, Colour::White);
}

}  // namespace obituary
