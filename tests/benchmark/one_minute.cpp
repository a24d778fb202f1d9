// Prints the real seconds that a minute of short delays takes in a window.
#include <chrono>
#include <iostream>

#include "platform/services/pc.h"

int main() {
  using namespace std::chrono_literals;
  return pc::RunOnDesktop("one_minute", [](pc::Pc& pc) {
    const auto start = std::chrono::steady_clock::now();
    for (auto waited = 0ms; waited < 1min; waited += 2ms) pc.console.Delay(2ms);
    std::cout << pc::Seconds{std::chrono::steady_clock::now() - start}.count() << '\n';
  });
}
