/*
 * Runs the program from the first notice to the farewell. Run starts the music if a card answers,
 * composes a notice and then serves the mouse and the keyboard until exitRequested_ is set. The
 * actions share one notice and one selected item, which Redraw puts back on the screen afterwards.
 * The music runs beside this loop from the timer interrupt, so the loop itself leaves the card
 * alone until the player has been stopped.
 */
#include "obituary/generator.h"

#include <algorithm>

#include "common/screen.h"
#include "obituary/fmplayer/fm_player.h"
#include "obituary/help_screen.h"
#include "obituary/main_screen.h"
#include "obituary/menu.h"
#include "obituary/mouse.h"
#include "obituary/notice.h"
#include "obituary/printout.h"

namespace obituary {
namespace {

using pc::Text;

constexpr Text SongName = "juures.oho";
constexpr Text FarewellSaying =
    "Se huutaa joka pelkää sano purre kun ajo mossella junan alle ja juna vihelsi.";

class Generator {
 public:
  explicit Generator(pc::Pc& pc) : pc_{pc} {}

  void Run() {
    // Comes before the screen is touched, because a song that cannot be loaded ends the program
    // with a message.
    StartMusic();
    SetUpMouse(pc_.mouse);
    pc_.SeedRandomFromClock();
    console_.ClearScreen();
    common::CursorOff(pc_);
    ComposeNotice(notice_, pc_.random);
    Redraw();

    while (!exitRequested_) {
      if (PollMouseButtons(pc_.mouse)) {
        ShowMousePicture(pc_);
        Redraw();
      }
      // A key is read only when one is waiting, so the mouse goes on being polled in the meantime.
      if (console_.KeyPressed()) Handle(console_.ReadKey());
    }
    Farewell();
  }

 private:
  void StartMusic() {
    fmCardFound_ = card_.FmDetect();
    if (!fmCardFound_) return;
    // Kept in a member, since SongState only views these bytes for as long as the music plays.
    songBuffer_ = LoadSong(pc_, SongName);
    song_.StartSong(songBuffer_);
    // Comes last, because the very first interrupt already plays a row.
    player_.StartPlayer();
  }

  // The arrows are known by their scan codes alone, so the capitals H, P, K and M act as they do.
  void Handle(char currentKey) {
    switch (currentKey) {
      case pc::Key::Enter:
        CarryOut(selectedItem_);
        Redraw();
        break;
      case pc::Key::Space:
        TypeSection(selectedItem_);
        common::CursorOff(pc_);
        console_.ClearScreen();
        Redraw();
        break;
      case pc::Key::Up: MoveHighlight(-1); break;
      case pc::Key::Down: MoveHighlight(1); break;
      case pc::Key::Left: MoveHighlight(-SectionItems); break;
      case pc::Key::Right: MoveHighlight(SectionItems); break;
      default: break;
    }
  }

  void MoveHighlight(int items) {
    // The clamp lets Left and Right jump by a whole SectionItems from anywhere: a jump that
    // overshoots stops at the first or the last item.
    selectedItem_ = std::clamp(selectedItem_ + items, 1, ExitItem);
    DrawMenu(pc_, selectedItem_);
  }

  void CarryOut(int item) {
    switch (item) {
      case ComposeItem: ComposeNotice(notice_, pc_.random); break;
      case HelpItem: ShowHelpScreen(console_); break;
      case PrintItem:
        pc_.machine.keyboard.StopRepeating();  // One press is one sheet, however long it lasts.
        printout_.PrintNotice(notice_);
        break;
      case ExitItem: exitRequested_ = true; break;
      // An item without a case above is taken for a section, so a new menu entry that is none
      // needs its own case. Items count from 1, the table from 0.
      default: RollSection(notice_, NoticeSections[item - 1], pc_.random);
    }
  }

  // It asks for a new one whatever the item is: a new ULOSTUS as well.
  void TypeSection(int item) {
    SetColours(console_, pc::Colour::White);
    console_.ClearScreen();
    common::CursorOn(pc_);
    console_.WriteLine("Anna uusi " + MenuItems[item - 1]);
    if (item <= SectionItems) {
      ReadLines(NoticeSections[item - 1]);
    } else if (item == HelpItem || item == ExitItem) {
      common::CursorOff(pc_);
      CarryOut(item);
    }
  }

  void ReadLines(NoticeSection section) {
    for (int i = 0; i < section.lines; ++i) {
      if (section.lines > 1) {
        console_.WriteLine("RIVI " + Text::FromNumber(i + 1) + "/" +
                           Text::FromNumber(section.lines));
      }
      notice_.SetLine(section.firstLine + i, console_.ReadLine());
    }
  }

  void Redraw() { DrawScreen(pc_, notice_, selectedItem_); }

  void Farewell() {
    // Setting a text mode clears the screen, so the saying has to be written after it.
    pc_.bios.SetVideoMode(pc::VideoMode::Text80);
    pc_.mouse.HideMouse();
    if (fmCardFound_) {
      // The player goes first: until its interrupt is removed, a tick could break into a register
      // write made here.
      player_.StopPlayer();
      card_.FmSilenceAll();
    }
    console_.WriteLine(FarewellSaying);
  }

  pc::Pc& pc_;
  pc::Console& console_ = pc_.console;

  // The order of these members matters. The song needs the card and the player needs both, and
  // destruction runs backwards, so the player lets go of the timer while the song, its bytes and
  // the card still exist.
  FmCard card_{pc_.machine};
  bool fmCardFound_ = false;
  pc::Bytes songBuffer_;
  SongState song_{card_, [this] { pc_.host.Warn(SongName.Utf8() + " is damaged"); }};
  FmPlayer player_{pc_.machine, card_, song_};

  Notice notice_;
  Printout printout_{pc_.printer};
  int selectedItem_ = ComposeItem;
  bool exitRequested_ = false;
};

}  // namespace

void RunGenerator(pc::Pc& pc) { Generator{pc}.Run(); }

}  // namespace obituary
