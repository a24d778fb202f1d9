/*
 * Runs a program and its test in turns, on two threads that share `turn_` under a mutex. A wait in
 * the test stores its stop rule in `pause_` and gives the turn away; at each frame end the
 * program's thread asks that rule, and gives the turn back when it holds. The end of the program
 * also gives the turn back, with `exitCode_` set. Without a running program the same waits move
 * the machine's clock on the test's own thread. Typing, listening and waiting for text all rest on
 * `WaitUntil`.
 */
#include "tests/support/scripted_pc.h"

#include <algorithm>
#include <utility>

#include "tests/support/sound.h"

namespace tests {

std::filesystem::path Collection() { return ILVOTEK_COLLECTION; }

ScriptedPc::ScriptedPc(const Setup& setup) : host{setup.startTime}, system{host, setup.folder} {
  host.soundDevice = setup.soundDevice;
}

ScriptedPc::~ScriptedPc() {
  // With a program, the thread has to finish before the members it uses go away, so it is told to
  // close and then joined.
  if (!thread_.joinable()) return;
  Send(pc::Close{});
  WaitForEnd();
  thread_.join();
}

void ScriptedPc::Press(pc::Keystroke key) {
  Send(pc::KeyPress{key});
  Send(pc::KeyRelease{});
  Wait(2 * pc::FramePeriod);
}

void ScriptedPc::Type(std::string_view utf8) {
  // The whole text is converted before the first key goes down, and `value()` throws if that
  // fails.
  const std::string codes = pc::FromUtf8(utf8).value();
  for (const char code : codes) Press({code});
}

void ScriptedPc::Wait(pc::Seconds time) {
  WaitUntil([] { return false; }, time);
}

bool ScriptedPc::WaitUntil(const Condition& condition, pc::Seconds limit) {
  const pc::Ticks deadline = Now() + pc::ToTicks(limit);
  bool met = false;
  // The rule refers to locals of this call. That holds because the program's thread asks it only
  // while the test is held in `Await` below.
  pause_ = [&] {
    met = condition();
    return met || Now() >= deadline;
  };
  if (!thread_.joinable() || exitCode_) {
    // Nothing runs, but the machine is still on, unless it was switched off.
    try {
      do {
        // Goes to the next frame boundary: with a period of 100 ticks and the clock at 250, it
        // waits 50. On a boundary it waits a whole period, so the clock moves at every pass.
        system.machine.Wait(pc::FramePeriod - Now() % pc::FramePeriod);
      } while (!pause_());
    } catch (const pc::SwitchedOff&) {
      return condition();
    }
    return met;
  }
  HandOver(Turn::Program);
  Await(Turn::Test);
  // A program that ends does so after its last frame end, so `met` may be out of date and the
  // condition is asked again. `WaitForEnd` learns of the exit code here.
  return exitCode_ ? condition() : met;
}

bool ScriptedPc::WaitForText(std::string_view utf8, pc::Seconds limit) {
  return WaitUntil([&] { return Screen().find(utf8) != std::string::npos; }, limit);
}

std::optional<int> ScriptedPc::WaitForEnd(pc::Seconds limit) {
  WaitUntil([this] { return exitCode_.has_value(); }, limit);
  return exitCode_;
}

Sound ScriptedPc::Listen(pc::Seconds time) {
  host.sound.clear();
  host.recording = true;
  Wait(time);
  host.recording = false;
  return std::exchange(host.sound, {});
}

double ScriptedPc::LoudnessBeside(ScriptedPc& twin, pc::Seconds time) {
  // The twin catches up first, so that both recordings begin at the same point of the music.
  if (twin.Now() < Now()) twin.Wait(Now() - twin.Now());
  return Rms(Listen(time)) / Rms(twin.Listen(time));
}

std::string ScriptedPc::Row(int row) const {
  if (InGraphics() || host.frame.memory.empty()) return {};
  return pc::RowText(host.frame.memory, host.frame.layout.columns, row - 1);
}

std::string ScriptedPc::Screen() const {
  std::string screen;
  for (int row = 1; row <= pc::TextRows; ++row) screen += Row(row) + '\n';
  return screen;
}

int ScriptedPc::Attribute(int column, int row) const {
  // Each cell takes two bytes, the character and then its attribute. With 80 columns, column 3 of
  // row 2 has its attribute at 2 * (80 + 2) + 1 = 165.
  return host.frame.memory.at(2 * ((row - 1) * host.frame.layout.columns + column - 1) + 1);
}

ScriptedPc::Rgb ScriptedPc::Dac(int entry) const {
  const auto levels = std::span{host.frame.palette}.subspan(3 * entry);
  return {levels[0], levels[1], levels[2]};
}

bool ScriptedPc::Shows(pc::ByteView picture) const {
  // The palette and the pixels are the last bytes of the picture, so the header before them plays
  // no part. The picture must be at least as long as the two together.
  const pc::ByteView colours = picture.last(sizeof(pc::Palette) + pc::GraphicsSize);
  return InGraphics() &&
         std::equal(host.frame.palette.begin(), host.frame.palette.end(), colours.begin()) &&
         host.frame.memory == pc::Bytes(colours.end() - pc::GraphicsSize, colours.end());
}

void ScriptedPc::Start(const pc::Program& program) {
  host.onFrame = [this] {
    if (!pause_()) return;
    HandOver(Turn::Test);
    Await(Turn::Program);
  };
  thread_ = std::thread{[this, program] {
    // The program does not begin until the test waits for the first time.
    Await(Turn::Program);
    exitCode_ = pc::Run(system, program);
    // Later waits move the clock on the test's thread. With the hook still in place, that thread
    // would wait for a turn that nobody gives back.
    host.onFrame = nullptr;
    HandOver(Turn::Test);
  }};
}

void ScriptedPc::HandOver(Turn turn) {
  const std::lock_guard lock{mutex_};
  turn_ = turn;
  turnChanged_.notify_all();
}

void ScriptedPc::Await(Turn turn) {
  std::unique_lock lock{mutex_};
  // Looking at `turn_` itself covers a turn that was given before this wait began, as well as a
  // wake-up without cause.
  turnChanged_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace tests
