/*
 * Pairs each program with a short name, so that one test can go through them in turn and tell
 * which it was at.
 */
#pragma once

#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "grumblix/prank.h"
#include "horseshow/show.h"
#include "ilvo/program.h"
#include "kiemurix/game.h"
#include "obituary/generator.h"
#include "vompa/intro.h"

namespace tests {

struct NamedProgram {
  std::string name;
  pc::Program program;
};

// Builds a new list at each call. `vompa::RunIntro` needs `pc::AsProgram` to fit the common type.
inline std::vector<NamedProgram> AllPrograms() {
  return {{"adventure", adventure::RunAdventure},
          {"obituary", obituary::RunGenerator},
          {"ilvo", ilvo::RunProgram},
          {"grumblix", grumblix::RunPrank},
          {"horseshow", horseshow::RunShow},
          {"kiemurix", kiemurix::RunGame},
          {"vompa", pc::AsProgram(vompa::RunIntro)}};
}

}  // namespace tests
