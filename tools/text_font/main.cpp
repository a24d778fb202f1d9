/*
 * Compiles a font from a glyph source and the base font that fills its gaps.
 */
#include "tools/text_font/text_font.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "SOURCE BASE_FONT", 2, [](tools::Arguments arguments) {
    return tools::text_font::CompileFont(tools::ReadSource(arguments[0]),
                                         tools::ReadFile(arguments[1]));
  });
}
