#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/services/pc.h"
#include "tests/support/scripted_host.h"

namespace tests {

using namespace std::chrono_literals;

// The folder with the shipped data files.
std::filesystem::path Collection();

struct Setup {
  std::filesystem::path folder = Collection();
  std::chrono::milliseconds startTime = std::chrono::days{9'300} + 12h;  // A noon in 1995.
  bool soundDevice = true;
};

// A computer with a person in front of it, who types, waits, looks and listens.
//
// Given a program, it runs that on a thread of its own, but only while the test waits, and stops it
// at the end of a frame: the two never run at once. Without one, the test calls the services of
// `system` itself.
class ScriptedPc {
 public:
  using Condition = std::function<bool()>;
  using Rgb = std::array<int, 3>;

  explicit ScriptedPc(const Setup& setup = {});
  template <std::invocable<pc::Pc&> Program>
  explicit ScriptedPc(Program program, const Setup& setup = {}) : ScriptedPc{setup} {
    Start(program);
  }
  ScriptedPc(const ScriptedPc&) = delete;
  ScriptedPc& operator=(const ScriptedPc&) = delete;
  ~ScriptedPc();

  // Takes no time: the input arrives with the next frame.
  void Send(const pc::Input& input) { host.Schedule(Now(), input); }
  // Presses and releases, and waits two frames after each key. "\r" is Enter and "\x03" Ctrl-Break.
  void Press(pc::Keystroke key);
  void Type(std::string_view utf8);

  pc::Ticks Now() const { return system.machine.Now(); }
  void Wait(pc::Seconds time);
  // These return whether it came true, which they ask once a frame.
  bool WaitUntil(const Condition& condition, pc::Seconds limit = 60s);
  bool WaitForText(std::string_view utf8, pc::Seconds limit = 60s);
  // Gives the exit code, or nothing if the program still runs.
  std::optional<int> WaitForEnd(pc::Seconds limit = 60s);
  // Waits, and returns what was heard.
  Sound Listen(pc::Seconds time);
  // Listens, and returns the loudness as a share of that of a twin whose music was left to play on.
  double LoudnessBeside(ScriptedPc& twin, pc::Seconds time);

  // The screen as it was last shown. Text rows and columns count from 1, pixels from 0.
  bool InGraphics() const { return host.frame.layout.kind == pc::Frame::Kind::Graphics; }
  std::string Row(int row) const;  // UTF-8, without the blanks at its end.
  std::string Screen() const;
  int Attribute(int column, int row) const;
  int Pixel(int x, int y) const { return host.frame.memory.at(y * host.frame.layout.columns + x); }
  Rgb Dac(int entry) const;
  // Whether an embedded picture is on the screen, in its own colours.
  bool Shows(pc::ByteView picture) const;
  bool HasCursor() const { return system.machine.vga.cursorVisible; }

  ScriptedHost host;
  pc::Pc system;

 private:
  enum class Turn { Test, Program };

  void Start(const pc::Program& program);
  void HandOver(Turn turn);
  void Await(Turn turn);

  Condition pause_;
  std::optional<int> exitCode_;
  Turn turn_ = Turn::Test;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  std::thread thread_;
};

}  // namespace tests
