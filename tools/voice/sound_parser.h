// The notation for spoken lines, noises and short tunes.
//
//   sound KETTLE
//     tone 1.2
//       pitch 1500 0.8:2100
//       level 0 0.5:1 1.2:0
//     voice en-gb+f2 150 60
//     say Tea is ready!
//       gap 0.2
//
// Times are in seconds and frequencies in Hz; indentation and blank lines mean nothing. A CURVE is
// a starting value and any number of TIME:VALUE points, timed from the start of the layer and
// joined by straight lines.
//
//   sound NAME                   Begins a sound, which is the sum of its layers.
//   voice NAME SPEED PITCH       For the spoken lines below: a voice of espeak-ng, words a minute,
//                                and 0 to 99.
//
// Each of these begins a layer. It starts where the layer above it ends.
//
//   say TEXT                     Speech. The text may hold SSML, such as <prosody range="90">.
//   tone SECONDS                 A sine wave, or the sum of its partials.
//   buzz SECONDS                 Every harmonic, as from a throat or a reed.
//   noise SECONDS                White noise.
//
// These shape the latest layer.
//
//   at TIME                      Starts at this time in the sound instead.
//   gap SECONDS                  Starts so much later.
//   repeat TIMES INTERVAL        Starts so many times. The rounds may overlap.
//   level CURVE                  0 to 1, against the other layers. The back end sets the loudness.
//   formant WIDTH LEVEL CURVE    A resonance at the curve's frequency. The layer is heard through
//                                its formants alone, if it has any.
//
// These are for a tone or a buzz.
//
//   pitch CURVE                  440 unless given.
//   wobble CURVE                 The rate of vibrato and tremolo; 6 unless given.
//   vibrato CURVE                Semitones either way.
//   tremolo CURVE                0 to 1, where 1 dips to silence.
//   jitter CURVE                 0 to 0.5: how far each cycle strays in length and in strength.
//   growl CURVE                  0 to 1: how much weaker every other cycle is.
//   breath CURVE                 Noise that pulses with the cycles; 1 is about as strong as they.
//   partial RATIO LEVEL [HALF]   Tones only: a sine at RATIO times the pitch, which dies away with
//                                a half-life of HALF seconds.
//   notes NOTE...                Plays the layer once for each note, its SECONDS being one beat and
//                                its pitch that of a4. A note is c4, f#4, bb3 or the rest -, and
//                                lasts one beat, or as many as follow a colon: c4:1.5. The lines
//                                add up, and a | between bars is for the eye.
#pragma once

#include <vector>

#include "tools/support/source_file.h"
#include "tools/voice/sound.h"

namespace tools::voice {

std::vector<Sound> ParseSounds(const Source& source);

}  // namespace tools::voice
