/*
 * Compiles a screen source into its image.
 */
#include "tools/text_screen/text_screen.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "SOURCE", 1, [](tools::Arguments arguments) {
    return tools::text_screen::CompileScreen(tools::ReadSource(arguments[0]));
  });
}
