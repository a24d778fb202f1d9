/*
 * Catches critical errors during disk work and turns DOS's outcome into a SpeechResult.
 * SlbCriticalError notes the code and SlbDosResult reads it afterwards, so a result has to be made
 * before the next SlbEnterDos clears it.
 */
#include "grumblix/speech/dos_guard.h"

namespace grumblix {
namespace {

constexpr std::uint16_t FailTheService = 3;

}  // namespace

void DosGuard::SlbEnterDos() {
  criticalErrorCode_ = 0;
  if (savedCriticalHandler_) return;
  savedCriticalHandler_ = pc_.machine.vectors.Get(pc::Interrupt::CriticalError);
  pc_.machine.vectors.Set(pc::Interrupt::CriticalError, handler_.Address());
  savedTransferAddress_ = pc_.files.transferAddress;
}

void DosGuard::SlbLeaveDos() {
  if (!savedCriticalHandler_) return;
  pc_.machine.vectors.Set(pc::Interrupt::CriticalError, *savedCriticalHandler_);
  pc_.files.transferAddress = savedTransferAddress_;
  savedCriticalHandler_.reset();
}

SpeechResult DosGuard::SlbDosResult(pc::DosError error) const {
  if (error == pc::DosError::None) return SpeechResult{criticalErrorCode_};
  // DOS's code 2, for example, becomes 256 + 2 = 258.
  return static_cast<SpeechResult>(static_cast<int>(SpeechResult::DosFailure) +
                                   static_cast<int>(error));
}

void DosGuard::SlbCriticalError(pc::Registers& registers) {
  // DOS passes the error's code in the low byte of DI.
  criticalErrorCode_ = static_cast<std::uint8_t>(registers.di);
  registers.ax = FailTheService;
}

}  // namespace grumblix
