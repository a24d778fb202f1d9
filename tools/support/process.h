#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/support/tool.h"

namespace tools {

// What a program writes to standard output, or nothing if it fails. No shell sees the words.
std::optional<Bytes> OutputOf(std::vector<std::string> words);

}  // namespace tools
