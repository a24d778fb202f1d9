#pragma once

#include <cstdint>
#include <optional>

#include "grumblix/speech/speech_params.h"
#include "platform/services/pc.h"

namespace grumblix {

// While it is installed, a failing disk fails the service without a question to the user, and the
// package is free to move the transfer address.
class DosGuard {
 public:
  explicit DosGuard(pc::Pc& pc) : pc_{pc} {}

  // Entering twice only forgets the critical error, and leaving twice does nothing.
  void SlbEnterDos();
  void SlbLeaveDos();

  template <typename Work>
  SpeechResult Around(Work work) {
    SlbEnterDos();
    const SpeechResult result = work();
    SlbLeaveDos();
    return result;
  }

  // A critical error fails even a service that DOS calls a success.
  SpeechResult SlbDosResult(pc::DosError error) const;

 private:
  void SlbCriticalError(pc::Registers& registers);

  pc::Pc& pc_;
  // Set while the guard is installed. The address itself cannot tell, as it may be 0000:0000.
  std::optional<pc::FarAddress> savedCriticalHandler_;
  pc::FarAddress savedTransferAddress_;
  std::uint8_t criticalErrorCode_ = 0;
  pc::Handler handler_{pc_.machine.vectors, [this](pc::Registers& in) { SlbCriticalError(in); }};
};

}  // namespace grumblix
