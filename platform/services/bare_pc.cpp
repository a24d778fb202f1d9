/*
 * Runs a program that cannot be unwound on a machine whose calls may throw. BareRun passes the
 * program's calls on to the machine and the BIOS; those that go through Guarded have an exception
 * stored and jump back to Run, which throws it again where frames can unwind. The jump needs Run
 * to be still active, so the program must not keep its BarePc for later.
 */
#include "platform/services/bare_pc.h"

#include <csetjmp>
#include <cstdlib>
#include <exception>

#include "platform/services/pc.h"

namespace pc {
namespace {

class BareRun final : public BarePc {
 public:
  explicit BareRun(Pc& pc) : pc_{pc} {}

  void Run(BareProgram program) {
    // Returns 0 at first, and 1 when Guarded jumps here with reason_ already set.
    if (setjmp(wayOut_) != 0) std::rethrow_exception(reason_);
    program(*this);
  }

  std::uint8_t In(Port port) override {
    return Guarded([&] { return pc_.machine.In(port); });
  }
  void Out(Port port, std::uint8_t value) override {
    Guarded([&] { pc_.machine.Out(port, value); });
  }
  void OutWord(Port port, std::uint16_t value) override {
    Guarded([&] { pc_.machine.OutWord(port, value); });
  }
  void Idle() override {
    Guarded([&] { pc_.machine.Idle(); });
  }

  std::uint8_t* VideoMemory() override {
    return pc_.machine.memory.Block(GraphicsMemory, Memory::SegmentSize).data();
  }
  std::uint32_t ReadTickCount() override { return pc_.machine.memory.ReadDoubleWord(TickCount); }

  void SetVideoMode(VideoMode mode) override { pc_.bios.SetVideoMode(mode); }
  void SetCursorPosition(int column, int row) override { pc_.bios.SetCursorPosition(column, row); }
  void WriteCharacter(char character, std::uint8_t attribute) override {
    pc_.bios.WriteCharacter(character, attribute);
  }

 private:
  // Whatever moves the clock may reach the host and throw. The exception cannot pass through the
  // program's frames, so it is carried over them and thrown again in Run.
  template <typename Call>
  auto Guarded(Call call) -> decltype(call()) {
    try {
      return call();
    } catch (...) {
      reason_ = std::current_exception();
    }
    // Placed after the catch block so that the handler is properly left before the jump; reason_
    // keeps the exception alive.
    std::longjmp(wayOut_, 1);
  }

  Pc& pc_;
  std::jmp_buf wayOut_{};
  std::exception_ptr reason_;
};

}  // namespace

Program AsProgram(BareProgram program) {
  return [program](Pc& pc) {
    pc.console.SetBreakCheck(false);
    BareRun{pc}.Run(program);
  };
}

void StartOnDesktop(const char* name, BareProgram program) {
  std::exit(RunOnDesktop(name, AsProgram(program)));
}

}  // namespace pc
