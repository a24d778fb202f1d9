#pragma once

#include "obituary/notice.h"
#include "platform/services/printer.h"

namespace obituary {

class Printout {
 public:
  explicit Printout(pc::Printer& printer) : printer_{printer} {}

  // The notice in its box, as one job. Only the first has the maker's name above it.
  void PrintNotice(const Notice& notice);

 private:
  pc::Printer& printer_;
  bool headerPrinted_ = false;
};

}  // namespace obituary
