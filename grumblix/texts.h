/*
 * Holds the fixed texts that the prank shows: two framed boxes, a closing tip and the file name of
 * the speech library. All are compile-time constants, and the longer texts are arrays with one
 * element for each screen row, so they can be printed row by row. The voice code takes the
 * library's name from here for its error messages.
 */
#pragma once

#include <array>

#include "platform/base/text.h"

namespace grumblix {

// FailLibraryError quotes this name whatever name OpenSpeechLibrary was given, so the two have to
// agree.
inline constexpr pc::Text LibraryName = "GRUMBLIX.slb";

// Both boxes are 76 columns wide with their frames. A changed sentence must be padded to 74
// characters between the side bars, or the right edge no longer lines up.
inline constexpr auto TitleBox = std::to_array<pc::Text>({
    "╔══════════════════════════════════════════════════════════════════════════╗",
    "║                            GRUMBLIX  Vers. 1.7                           ║",
    "║    (THE SASSY, NASTY, RUDE, IGNORANT, FOUL, LAZY AND FUNNY COMPUTER)     ║",
    "╠══════════════════════════════════════════════════════════════════════════╣",
    "║  We have taken control of your computer. GRUMBLIX will look just like    ║",
    "║  your PC DOS but with a comedy twist. This package has REAL HUMAN SPEECH ║",
    "║  that works thru your PC speaker. When a user try's to enter a command,  ║",
    "║  GRUMBLIX will say a nasty or rude comment in response. If the computer  ║",
    "║  is not being used, GRUMBLIX will wait for a period of time (you select  ║",
    "║  the time), then say comments and sound effects to grab the persons      ║",
    "║  attention and drive them crazy. Use this program to play jokes and gags ║",
    "║  on your family, friends and coworkers. HAVE FUN, enjoy and don't let    ║",
    "║  the other person know what is going on (play along with the joke).      ║",
    "╚══════════════════════════════════════════════════════════════════════════╝",
});

// The divider splits the row into 53 and 20 characters: 1 + 53 + 1 + 20 + 1 = 76. The numbers,
// times and default are promises to the user, so the code that turns an answer into a wait has to
// match them.
inline constexpr auto WaitMenuBox = std::to_array<pc::Text>({
    "╔═════════════════════════════════════════════════════╦════════════════════╗",
    "║  The amount of time YAMMERIX waits can be adjusted. ║ Another fine waste ║",
    "║     1 - 30 seconds (grab their attention)           ║ of time, made by   ║",
    "║     2 - 1  minute  (default/press any key)          ║ ILVOTEK of Finland ║",
    "║     3 - 5  minutes (drive them crazy)               ║                    ║",
    "║     4 - 10 minutes (send them to the funny farm)    ║ Do not feed it.    ║",
    "║     5 - 30 minutes (you can run this for days)      ║ Complaints will be ║",
    "║                                                     ║ answered, aloud,   ║",
    "║  Please enter a wait number (1-5) ?                 ║ by your computer.  ║",
    "╚═════════════════════════════════════════════════════╩════════════════════╝",
});

// Without a frame the rows may differ in length. The row count is deduced, so a row can be added
// without changing a size.
inline constexpr auto ClosingTip = std::to_array<pc::Text>({
    "  The next time you run this program, try turning the monitor off and waiting",
    "  for the background sound effects. This will drive a person crazy, trying to",
    "  figure out where that sound is coming from !!!!!!!! ",
});

}  // namespace grumblix
