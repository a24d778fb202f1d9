// The score notation. A name is defined before it is used.
//
//   title Little Trot
//   tempo 120 4 4              Beats a minute, beats to the bar, steps to the beat.
//   instrument reed -6dB       The indented lines below are its recipe: see recipe.h for a
//     ...                      module and fm_patch.h for an FM song.
//   drum kick a1 -2dB          An instrument that has one pitch, and is played by its name.
//     ...
//   voice lead reed            A voice, and the instrument with which it begins each pattern.
//   voice drums
//   chord Am a3 c4 e4          Played by its name. The pitches go upwards.
//   phrase four kick:4 kick kick kick
//                              Its name stands for the rest of the line.
//   pattern verse              Each indented line carries one voice on by whole bars. A voice
//     lead  a4:6 b4:2 c5:8~ | Am:12 r:4 |                             that is left out rests.
//     drums four | % |
//   pattern bridge from verse  Here a voice that is left out plays as in the other pattern.
//     ...
//   order verse bridge verse   The piece, which then begins again. Further lines add to it.
//
// The words of a voice:
//
//   c4 f#5 bb2    A note. c4 is middle C.
//   r             A rest, which silences the voice.
//   -             The note before goes on.
//   :6            After any of these, a chord or a drum: its length in steps. A length holds until
//                 the next one, and a pattern begins with one beat.
//   c4' c4:2'     Staccato: the second half is a rest.
//   c4~ c4:8~     Vibrato, in modules only.
//   /c4           Slide here from the note before and do not strike anew, in modules only.
//   @reed         A change of instrument.
//   f mf mp p pp  Dynamics, 3 dB apart. A pattern begins with f, the instrument's own level.
//   |             A bar line, which must stand at the end of every bar.
//   %             The words of the bar before, once more.
#pragma once

#include "tools/score/score.h"

namespace tools::score {

Score ParseScore(const Source& source);

}  // namespace tools::score
