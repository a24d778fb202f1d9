// The recipe of an FM instrument: two sine waves, of which the first bends the phase of the second.
//
//   modulator multiple 1 attenuation 20 feedback 5 attack 6 decay 3 sustain 2 hold
//   carrier   multiple 1 attack 8 decay 2 sustain 1 hold vibrato
//
// The numbers are the chip's own. Any setting may be left out.
//
//   multiple     Its frequency over that of the note, where 0 stands for a half (1).
//   attack       How fast it rises, up to 15 (15).
//   decay        How fast it then falls (0),
//   sustain      and how far, in steps of 3 dB (0).
//   hold         It stays there until the next note or rest,
//   release      or else it goes on falling at this rate (0).
//   vibrato      Its pitch wavers.
//   tremolo      Its strength wavers.
//   attenuation  Of the modulator, in steps of 0.75 dB up to 63: the less, the brighter (0).
//   feedback     Of the modulator into itself, up to 7, which is noise (0).
#pragma once

#include "tools/score/score.h"
#include "tools/support/tool.h"

namespace tools::score {

// The eleven register bytes of an instrument in a song, with the carrier at its softest.
Bytes ParsePatch(const Instrument& instrument);

}  // namespace tools::score
