/*
 * Plays a short show with sound: two pictures appear in turn, a block is cut out of each, and the
 * blocks are then drawn again as moving or placed images. Run fixes the order of the steps, and
 * the two buffers carry the blocks between them. A block has to be captured while its own picture
 * is still on the screen, because the next picture or the white fill replaces it.
 */
#include "horseshow/show.h"

#include "common/blocks.h"
#include "common/embedded_picture.h"
#include "common/module_music.h"
#include "common/screen.h"
#include "horseshow/data/bubble_picture.h"
#include "horseshow/data/horse_picture.h"

namespace horseshow {
namespace {

constexpr auto DeviceMenu = std::to_array<pc::Text>({
    "",
    "Mitenkuten haluat ääniaaltojen kutkuttavan tajuntaasi?",
    "",
    "1. Sound Blaster",
    "2. D/A LPT 1:ssä",
    "3. Älä valitse tätä, tää ei oo viä valmis!",
    "4. Jää paljosta paitsi.",
    "5. Se aito ja oikea äänikortti.",
});

constexpr common::SoundTexts SoundTexts{
    .deviceMenu = DeviceMenu,
    .moduleFile = "lirpo.nva",
    .noFile = "Mitäs menit sorkkiin niitä!",
    .alreadyPlaying = "Jaa häh? Yritäksää sekottaa koko koneen?",
    .noMemory = "Yritäpä saada lisää muistia.",
};

// The bubble comes back 28 columns further left and 4 rows lower than it was cut: from 38 to 10,
// and from 64 to 68.
constexpr common::Area BubbleHome{.left = 38, .top = 64, .width = 178, .height = 71};
constexpr common::Place BubbleFinalPlace{10, 68};
constexpr common::Area HorseHome{.left = 6, .top = 38, .width = 274, .height = 161};
// One row more than the block, for the bottom of the left wheel.
constexpr common::Area HorseArea{.left = 6, .top = 38, .width = 274, .height = 162};
// This has to match the last column of the horse block, or the horse would leave a visible trail
// across the filled area.
constexpr std::uint8_t White = 15;

// The time that saving a block takes is all the time that its picture has on the screen.
constexpr int SavingFrames = 70;

class Show {
 public:
  explicit Show(pc::Pc& pc) : pc_{pc} {}

  void Run() {
    music_.SetupSound(SoundTexts);
    ShowBubblePicture();
    SaveBubbleBlock(BubbleHome);
    ShowHorsePicture();
    SaveHorseBlock();
    // The horse of the picture itself is still standing here, so it is painted over before its
    // copy rolls in.
    FillHorseArea();
    SlideHorse();
    RestoreBubbleBlock(BubbleFinalPlace);
    pc_.console.ReadLine();
    Farewell();
  }

 private:
  void ShowBubblePicture() { common::ShowPicture(pc_, data::BubblePicture); }
  void ShowHorsePicture() { common::ShowPicture(pc_, data::HorsePicture); }
  void SaveBubbleBlock(common::Area area) { bubbleBuffer_ = SaveBlock(area); }
  void SaveHorseBlock() { horseBuffer_ = SaveBlock(HorseHome); }
  void RestoreBubbleBlock(common::Place place) { common::DrawBlock(pc_, bubbleBuffer_, place); }
  void DrawHorseBlock(int x) { common::DrawBlock(pc_, horseBuffer_, {x, HorseHome.top}); }
  void FillHorseArea() { common::FillArea(pc_, HorseArea, White); }

  common::Block SaveBlock(common::Area area) {
    // The wait must come before the capture's return to Run, which goes straight on to replace the
    // picture.
    common::WaitRetraces(pc_, SavingFrames);
    return common::CaptureBlock(pc_, area);
  }

  // Nothing is erased: the block's last column is white, and wipes up behind the horse.
  void SlideHorse() {
    // The last position is x = -273. There the block's final column, 273 pixels further right,
    // lies on screen column 0, and as it is white, nothing of the horse is left. One pixel per
    // retrace keeps the speed steady.
    for (int x = pc::GraphicsWidth - 1; x > -HorseHome.width; --x) {
      DrawHorseBlock(x);
      common::WaitRetrace(pc_);
    }
  }

  void Farewell() {
    pc_.console.RestoreTextMode();
    pc_.console.WriteLine("Onkohan tähän ketunhäntä haudattuna?");
    // The fade works on music that is still playing, so the module is stopped after it.
    music_.FadeOut();
    pc_.kit.StopModule();
  }

  pc::Pc& pc_;
  // Members are initialised in the order of their declaration, so this must stay below pc_, which
  // it is built from.
  common::ModuleMusic music_{pc_};
  common::Block bubbleBuffer_;
  common::Block horseBuffer_;
};

}  // namespace

void RunShow(pc::Pc& pc) { Show{pc}.Run(); }

}  // namespace horseshow
