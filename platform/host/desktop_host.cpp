/*
 * Connects the machine to the desktop through SDL and keeps its clock in step with real time. Once
 * a frame the machine hands over its output, and WaitUntil() then presents the picture, sleeps
 * until the frame is due and gathers events. These stay in inputs_ until TakeInput() hands them
 * out one by one. Signals go the same way: CatchSignal() only stores the number, and
 * CollectInput() turns it into a Close.
 */
#include "platform/host/desktop_host.h"

#include <SDL.h>

#include <csignal>
#include <ctime>
#include <deque>
#include <thread>

#include "platform/host/print_spooler.h"
#include "platform/host/sdl/key_translator.h"
#include "platform/host/sdl/sound_card.h"
#include "platform/host/sdl/window.h"
#include "platform/host/terminal.h"

namespace pc {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// Less than this behind real time, the machine catches up. More is a stall, and is forgotten.
constexpr auto Stall = 100ms;
constexpr int MostDroppedFrames = 4;
constexpr int SignalExitCodes = 128;

volatile std::sig_atomic_t caughtSignal = 0;

void CatchSignal(int signal) { caughtSignal = signal; }

std::uint8_t ToButton(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return ButtonChange::Left;
  return button == SDL_BUTTON_RIGHT ? ButtonChange::Right : ButtonChange::Middle;
}

bool IsFullScreenKey(const SDL_Keysym& key) {
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

class DesktopHost final : public Host {
 public:
  explicit DesktopHost(const std::string& program) : program_{program}, window_{program} {
    if (!soundCard_.IsOpen()) Warn("there is no sound device; carrying on in silence");
  }

  void ShowFrame(const Frame& frame) override { window_.Show(frame); }
  bool HasSoundDevice() const override { return soundCard_.IsOpen(); }
  void QueueSound(std::span<const std::int16_t> samples) override { soundCard_.Queue(samples); }

  void WaitUntil(Ticks moment) override {
    const auto due = start_ + std::chrono::round<RealClock::duration>(Seconds{moment});
    // A frame that is already late is not presented, which saves time for catching up. After four
    // dropped in a row the fifth is presented all the same, so a slow computer still shows
    // movement.
    if (RealClock::now() < due || ++droppedFrames_ > MostDroppedFrames) {
      droppedFrames_ = 0;
      window_.Present();
    }
    std::this_thread::sleep_until(due);
    const auto late = RealClock::now() - due;
    // Moving the start forgives the delay: after a stall of 250 ms, later frames are due 250 ms
    // later. A delay of 60 ms leaves it alone, and the following sleeps are cut short until the
    // machine has caught up.
    if (late > Stall) start_ += late;

    spooler_.Poll();
    CollectInput();
  }

  std::optional<Input> TakeInput() override {
    if (inputs_.empty()) return std::nullopt;
    const Input input = inputs_.front();
    inputs_.pop_front();
    return input;
  }

  std::chrono::milliseconds LocalTime() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system clock counts in UTC, so the zone's present offset is added, daylight saving
    // included: 7,200 seconds at two hours east.
    return std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()) +
           std::chrono::seconds{local.tm_gmtoff};
  }

  void Print(const std::string& printout) override { spooler_.Submit(printout); }
  void WriteOutput(const std::string& text) override { WriteToTerminal(text); }
  void Warn(const std::string& line) override { WarnOnTerminal(program_, line); }

 private:
  void CollectInput() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    keys_.EndBatch();
    // The signal is never cleared, so each later frame brings another Close; the machine keeps the
    // first exit code. SIGINT, number 2, gives 130, as a shell would report it.
    if (caughtSignal != 0) inputs_.emplace_back(Close{SignalExitCodes + caughtSignal});
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: inputs_.emplace_back(Close{}); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window_.Invalidate();
        }
        break;
      case SDL_MOUSEMOTION:
        inputs_.emplace_back(window_.ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        inputs_.emplace_back(
            ButtonChange{ToButton(event.button.button), event.button.state == SDL_PRESSED});
        break;
      default:
        // Alt-Enter toggles on its first press only. Its repeats are swallowed, or holding the
        // keys would flip the window back and forth.
        if (event.type != SDL_KEYDOWN || !IsFullScreenKey(event.key.keysym)) {
          keys_.Translate(event, inputs_);
        } else if (event.key.repeat == 0) {
          window_.ToggleFullScreen();
        }
    }
  }

  std::string program_;
  // Declared before the window and the sound card, so that they are gone while it waits at the end.
  PrintSpooler spooler_{{
      .command = "lp",
      .patience = 15s,
      .interrupted = [] { return caughtSignal != 0; },
      .warn = [program = program_](const std::string& line) { WarnOnTerminal(program, line); },
      .rescue = WriteToTerminal,
  }};
  Window window_;
  SoundCard soundCard_;
  KeyTranslator keys_;
  std::deque<Input> inputs_;
  RealClock::time_point start_ = RealClock::now();
  int droppedFrames_ = 0;
};

}  // namespace

std::unique_ptr<Host> OpenDesktopHost(const std::string& program) {
  // SDL would otherwise turn SIGINT and SIGTERM into a plain quit event, and the exit code would
  // lose the signal's number. The hints are set before the host is made, since its members open
  // the window and the sound card.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, program.c_str());
  // A prank that sits at its prompt for days must not keep the monitor awake or the desktop's
  // compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, CatchSignal);
  // Under nohup a hang-up stays ignored.
  if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) std::signal(SIGHUP, CatchSignal);
  return std::make_unique<DesktopHost>(program);
}

}  // namespace pc
