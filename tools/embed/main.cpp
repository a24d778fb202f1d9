// Turns a file into a header that holds its bytes.
#include <sstream>

#include "tools/support/tool.h"

namespace {

// Takes the namespace, the array's name and the file, in that order, and builds the whole header
// in memory.
tools::Bytes Embed(tools::Arguments arguments) {
  const tools::Bytes bytes = tools::ReadFile(arguments[2]);
  std::ostringstream header;
  header << "#pragma once\n#include <array>\n#include <cstdint>\n"
         << "namespace " << arguments[0] << " {\n"
         << "inline constexpr std::array<std::uint8_t, " << bytes.size() << "> " << arguments[1]
         << "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The int makes the stream print a number, where a std::uint8_t would come out as a character.
    // A line holds 24 of them.
    header << (i % 24 == 0 ? "\n" : "") << int{bytes[i]} << ',';
  }
  header << "\n};\n}\n";
  const std::string text = header.str();
  return {text.begin(), text.end()};
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "NAMESPACE NAME FILE", 3, Embed);
}
