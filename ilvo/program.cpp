/*
 * Runs the main menu on a Game built outside the try block, so the handler can still use its
 * runtime for the report.
 */
#include "ilvo/program.h"

#include "ilvo/main_menu.h"

namespace ilvo {

void RunProgram(pc::Pc& pc) {
  Game game{pc};
  try {
    MainMenu(game);
  } catch (const RuntimeError& error) {
    RtReportError(game.rt, error);
  }
}

}  // namespace ilvo
