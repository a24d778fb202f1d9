#pragma once

#include <chrono>

#include "grumblix/voice.h"
#include "platform/services/pc.h"

namespace grumblix {

// Shows a prompt like DOS's, and throws away the line that is typed at it. Until the first key
// comes, it calls for attention whenever `idleWait` has run out.
void FakePrompt(pc::Pc& pc, Voice& voice, std::chrono::seconds idleWait);

// Now and then the choice falls on silence.
void PlayAttentionSound(pc::Pc& pc, Voice& voice);

// Whole seconds of the calendar, which unlike the time of day do not start afresh at midnight.
std::chrono::seconds CalendarSeconds(const pc::Dos& dos);

}  // namespace grumblix
