#include "adventure/adventure.h"

#include "adventure/game_screen.h"
#include "adventure/pictures.h"
#include "adventure/sound.h"
#include "adventure/text_screens.h"
#include "common/screen.h"

namespace adventure {
namespace {

class Adventure {
 public:
  explicit Adventure(pc::Pc& pc) : pc_{pc} {}

  void Run() {
    sound_.SetupSound();
    pc_.SeedRandomFromClock();
    ShowOpeningPicture(pc_);
    LoadFont(pc_);
    common::CursorOff(pc_);
    ShowTitleScreen(pc_);
    common::FlushKeyboard(pc_);
    DrawFrame(pc_);
    screen_.FirstPage();

    while (!quitRequested_) {
      common::FlushKeyboard(pc_);
      Act(pc_.console.ReadKey());
    }
    Farewell();
  }

 private:
  // A scan code counts as the letter of the same code, which is how the arrows work at all. So the
  // left arrow is a K and the right arrow an M. The legend's N and U do nothing.
  void Act(char key) {
    switch (key) {
      case pc::Key::Up: screen_.ArrowUp(); break;
      case pc::Key::Down: screen_.ArrowDown(); break;
      case pc::Key::Enter: screen_.NextPage(); break;
      case 'd':
      case 'D': PlayFigureAnimation(pc_, screen_); break;
      case 'm':
      case 'M': sound_.ToggleMusic(); break;
      case 'k':
      case 'K': ShowCoffeePicture(pc_, screen_); break;
      case 'v':
      case 'V': sound_.PlayVoiceClip(); break;
      case pc::Key::Escape: quitRequested_ = true; break;
      default: break;
    }
  }

  void Farewell() {
    pc_.console.RestoreTextMode();
    pc_.console.WriteLine("Ei meinakkaa, sanoo Jöröpää-Ukko kun ");
    pc_.console.WriteLine("airalta putos, vaik ol jo maas.");
    sound_.FadeOutAndStop();
    common::CursorOn(pc_);
  }

  pc::Pc& pc_;
  Sound sound_{pc_};
  GameScreen screen_{pc_};
  bool quitRequested_ = false;
};

}  // namespace

void RunAdventure(pc::Pc& pc) { Adventure{pc}.Run(); }

}  // namespace adventure
