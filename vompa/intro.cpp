/*
 * Plays a fixed sequence of screens, mostly drawn into video memory and revealed through the
 * palette. The pictures are unpacked when the object is built, before the first screen. Block
 * mode, entered for the title, also serves the motto and the figures, so those cannot run on their
 * own. Fades are paced by retraces and pauses mostly by ticks.
 */
#include "vompa/intro.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "vompa/pictures.h"
#include "vompa/video.h"

namespace vompa {
namespace {

// Its 49 characters must fit the 80 columns of the top row, as the column is not wrapped.
constexpr std::string_view ClosingSentence = "Se parhaiten nauraa joka toiselle kuoppaa kaivaa.";

// The highest level of a DAC component; a fade from 0 up to it takes 64 retraces.
constexpr int Full = 63;

// The components of a colour that a level applies to.
enum Hue { Red = 1, Green = 2, Blue = 4, Magenta = Red | Blue, White = Red | Green | Blue };

class Intro {
 public:
  explicit Intro(pc::BarePc& pc) : pc_{pc} {}

  void Run() {
    ShowRings();
    ShowTitle();
    ShowMotto();
    ShowFigures();
    ShowMessage();
    ShowClosingSentence();
  }

 private:
  void ShowRings() {
    constexpr int Centre = pc::GraphicsHeight / 2;
    pc_.SetVideoMode(pc::VideoMode::Graphics);
    SetColour(1, White, Full);
    SetColour(2, Red, Full);
    for (int ring = 1; ring <= Centre + 1; ++ring) {
      WaitNextRetrace(pc_);
      DrawRing(pc_, ring, 1);
    }
    WaitTicks(pc_, 6);
    // Red goes back outwards over the white rings and ends at ring 0, the very edge, which white
    // left alone.
    for (int ring = Centre; ring >= 0; --ring) {
      WaitNextRetrace(pc_);
      DrawRing(pc_, ring, 2);
    }
    FadeOutRed(2, 2);
  }

  void ShowTitle() {
    EnterBlockMode(pc_);
    // Blacked out first, so that the picture stays unseen until its colours fade in.
    BlackOut(0, 4);
    Show(TitlePicture);
    FadeIn(1, Red);
    FadeIn(2, Green);
    FadeIn(3, Blue);
    FadeIn(4, Magenta);
    WaitTicks(pc_, 18);
  }

  void ShowMotto() {
    constexpr int Credit = 5;
    constexpr int Initials = 6;
    BlackOut(0, Initials);
    Show(MottoPicture);
    for (int line = 1; line <= 4; ++line) FadeIn(line, White);
    WaitTicks(pc_, 8);
    // Both colours rise in step here; two FadeIn calls would run one after the other.
    for (int level = 0; level <= Full; ++level) {
      WaitNextRetrace(pc_);
      SetColour(Credit, White, level);
      SetColour(Initials, Red, level);
    }
    WaitTicks(pc_, 50);
  }

  void ShowFigures() {
    constexpr int Rounds = 16;
    BlackOut(0, 6);
    ClearVideoMemory(pc_, 5'000);
    SetColour(1, White, Full);
    SetColour(2, Red, Full);
    SetDacEntry(pc_, 3, 25, 15, 0);
    // Each wait of 2 ends on the third tick, so the 32 frames last about 96 ticks, some 5 seconds.
    for (int frame = 0; frame < 2 * Rounds; ++frame) {
      WaitTicks(pc_, 2);
      WaitNextRetrace(pc_);
      Show(frame % 2 == 0 ? FigureFrame1 : FigureFrame2);
    }
  }

  void ShowMessage() {
    constexpr int RetracesPerLetter = 73;
    constexpr int RestOfText = 19;
    EnterBlockMode(pc_);
    // This has to follow EnterBlockMode, which brings back the default palette and would light the
    // letters.
    BlackOut(1, 255);
    Show(MessagePicture);
    // No block has colour 18, which makes a pause between the hidden phrase and the rest.
    for (int colour = 1; colour <= RestOfText; ++colour) {
      for (int retrace = 0; retrace < RetracesPerLetter; ++retrace) WaitNextRetrace(pc_);
      SetColour(colour, Red, Full);
    }
    WaitTicks(pc_, 80);
    FadeOutRed(1, 25);
  }

  void ShowClosingSentence() {
    pc_.SetVideoMode(pc::VideoMode::Text80);
    int column = 0;
    for (const char character : ClosingSentence) PutCharTopRow(pc_, character, column++);
  }

  void Show(Picture picture) {
    std::memcpy(pc_.VideoMemory(), pictures_[picture].data(), PictureSize);
  }

  void SetColour(int colour, Hue hue, int level) {
    // Magenta is 5, so at level 40 it gives 40, 0, 40.
    const auto levelOf = [&](Hue component) { return (hue & component) != 0 ? level : 0; };
    SetDacEntry(pc_, colour, levelOf(Red), levelOf(Green), levelOf(Blue));
  }

  void BlackOut(int first, int last) {
    for (int colour = first; colour <= last; ++colour) SetColour(colour, White, 0);
  }

  void FadeIn(int colour, Hue hue) {
    for (int level = 0; level <= Full; ++level) {
      WaitNextRetrace(pc_);
      SetColour(colour, hue, level);
    }
  }

  void FadeOutRed(int first, int last) {
    for (int level = Full; level >= 0; --level) {
      WaitNextRetrace(pc_);
      for (int colour = first; colour <= last; ++colour) SetColour(colour, Red, level);
    }
  }

  pc::BarePc& pc_;
  Pictures pictures_;
};

// A member that owns memory, such as a vector, would stop the build here.
static_assert(std::is_trivially_destructible_v<Intro>, "closing the window does not unwind it");

}  // namespace

void RunIntro(pc::BarePc& pc) { Intro{pc}.Run(); }

}  // namespace vompa
