/*
 * Carries a tool from its command line to its output file, and offers the byte helpers the
 * compilers build with. RunTool hands the middle arguments to the compile function and writes the
 * bytes it returns. Exceptions from either step end in RunTool as a message and an exit code.
 */
#include "tools/support/tool.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tools {
namespace {

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream file{path, std::ios::binary};
  file << std::string{bytes.begin(), bytes.end()};
  // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
  file.close();
  if (!file) throw std::runtime_error{path + ": cannot be written"};
}

}  // namespace

int RunTool(int argc, char** argv, std::string_view usage, std::size_t leastArguments,
            const std::function<Bytes(Arguments)>& compile) {
  const std::vector<std::string> words(argv, argv + argc);
  // The two extra words are the program's name and OUTPUT.
  if (words.size() < leastArguments + 2) {
    std::cerr << "usage: " << words.front() << ' ' << usage << " OUTPUT\n";
    return 2;
  }
  try {
    // The compile call finishes before WriteFile opens the output, so a failed compile leaves an
    // earlier output as it was.
    WriteFile(words.back(), compile(Arguments{words}.subspan(1, words.size() - 2)));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream file{path, std::ios::binary};
  if (!file) throw std::runtime_error{path.string() + ": cannot be read"};
  return {std::istreambuf_iterator<char>{file}, {}};
}

// The casts keep the low 16 bits: 0x1234 goes in as 34, 12, and higher bits are dropped.
void AppendWord(Bytes& bytes, std::size_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

void AppendDoubleWord(Bytes& bytes, std::size_t doubleWord) {
  AppendWord(bytes, doubleWord);
  AppendWord(bytes, doubleWord >> 16);
}

void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

void Append(Bytes& bytes, std::string_view more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace tools
