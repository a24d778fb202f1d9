// Cuts an executable down to what the loader reads.
#pragma once

#include <cstddef>

#include "tools/support/tool.h"

namespace tools::trim_executable {

// Drops all that follows the last segment of a 64-bit ELF file: its symbols and section headers.
// Throws if more than `sizeLimit` bytes remain.
Bytes Trim(ByteView executable, std::size_t sizeLimit);

}  // namespace tools::trim_executable
