// What every build-time tool shares: its command line, its errors and its output file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace tools {

using Arguments = std::span<const std::string>;
using pc::Bytes;
using pc::ByteView;

// The main routine of a tool called as `tool ARGUMENTS... OUTPUT`. It writes what `compile` makes
// of the arguments to OUTPUT. An exception becomes one line on standard error and exit code 1.
// `usage` names the arguments, of which there are at least `leastArguments`.
int RunTool(int argc, char** argv, std::string_view usage, std::size_t leastArguments,
            const std::function<Bytes(Arguments)>& compile);

// Throws if the file cannot be read.
Bytes ReadFile(const std::filesystem::path& path);

// Numbers go in little-endian.
void AppendWord(Bytes& bytes, std::size_t word);
void AppendDoubleWord(Bytes& bytes, std::size_t doubleWord);
void Append(Bytes& bytes, ByteView more);
void Append(Bytes& bytes, std::string_view more);

}  // namespace tools
