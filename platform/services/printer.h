#pragma once

#include <string>
#include <utility>

#include "platform/base/text.h"
#include "platform/host/host.h"

namespace pc {

// The printer on the first port. Rows are only ever data: no command interpreter sees them.
class Printer {
 public:
  explicit Printer(Host& host) : host_{host} {}

  void PrintRow(const Text& row) { page_ += row.Utf8() + '\n'; }

  // Sends the rows so far as one job, without waiting for it.
  void Eject() { host_.Print(std::exchange(page_, {})); }

 private:
  Host& host_;
  std::string page_;
};

}  // namespace pc
