#include "obituary/help_screen.h"

#include <algorithm>
#include <array>

#include "obituary/main_screen.h"

namespace obituary {
namespace {

constexpr int FirstRow = 5;

constexpr auto HelpLines = std::to_array<pc::Text>({
    "Surumasiinan VaveRezoRidedud",
    "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■",
    "                                                     ",
    " Surumasiina tekee sinulle vaivatta                  ",
    " kuolinilmoituksia. Säästyt ikävältä kirjoitustyöltä,",
    " kun annat Ilvotekin luoman generaattorin hoitaa hom-",
    " mat sangen satunnaisesti.                           ",
    "                                                     ",
    " Huom! Jos haluat kirjoittaa itse kuolevien nimiä,   ",
    " syntymäaikoja yms. paina SPACE-näppäintä kursorin   ",
    " ollessa kyseisen ominaisuuden kanssa kohdakkain,    ",
    " ja pääset kirjailemaan VOO-DOO-ennustuksia.         ",
    " Sinun on syytä myös varautua siihen, että ennustuk- ",
    " set toteutuvat 97.5 % todennäköisyydellä            ",
    "                                                     ",
    " -Minähän en ole mikään pohatta!                     ",
    "  Huithapeliin siitä!                                ",
    "                      U. Nuukanen                    ",
});

// Being of one length, the lines below the heading start in one column although they are centred.
static_assert(HelpLines.size() == 18);
static_assert(std::all_of(HelpLines.begin() + 2, HelpLines.end(),
                          [](const pc::Text& line) { return line.Length() == 53; }));

}  // namespace

void ShowHelpScreen(pc::Console& console) {
  console.ClearScreen();
  SetColours(console, pc::Colour::LightBlue);
  int row = FirstRow;
  for (const pc::Text& line : HelpLines) WriteCentred(console, line, row++);
  console.ReadKey();
  console.ClearScreen();
}

}  // namespace obituary
