// Prints, for each program, how many times faster than real time it runs on the scripted host.
#include <chrono>
#include <iostream>

#include "tests/support/monkey.h"
#include "tests/support/programs.h"

int main() {
  using namespace std::chrono_literals;
  for (const tests::NamedProgram& entry : tests::AllPrograms()) {
    tests::Monkey monkey{1};
    pc::Seconds played{0};
    const auto start = std::chrono::steady_clock::now();
    while (played < 20min) {
      tests::ScriptedPc pc{entry.program};
      monkey.Play(pc, 2min);
      played += pc.Now();
    }
    const double speed = played / (std::chrono::steady_clock::now() - start);
    std::cout << entry.name << ' ' << static_cast<int>(speed) << '\n';
  }
}
