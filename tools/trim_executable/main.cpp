#include "tools/trim_executable/trim_executable.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "SIZE_LIMIT EXECUTABLE", 2, [](tools::Arguments arguments) {
    return tools::trim_executable::Trim(tools::ReadFile(arguments[1]), std::stoul(arguments[0]));
  });
}
