/*
 * Takes the shape of the table from the command line and compiles the source to it.
 */
#include "tools/text_lines/text_lines.h"

namespace {

tools::Bytes Compile(tools::Arguments arguments) {
  // A word that does not start with a number makes std::stoi throw, which RunTool reports.
  const tools::text_lines::Shape shape{.groups = std::stoi(arguments[0]),
                                       .lines = std::stoi(arguments[1]),
                                       .width = std::stoi(arguments[2])};
  return tools::text_lines::CompileLines(tools::ReadSource(arguments[3]), shape);
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "GROUPS LINES WIDTH SOURCE", 4, Compile);
}
