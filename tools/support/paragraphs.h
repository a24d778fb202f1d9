// Sources that are laid out as blocks of a fixed size with blank lines between them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/support/source_file.h"

namespace tools {

// The runs of lines that are not blank. Throws if there is none.
std::vector<Source> Paragraphs(const Source& source);

// Fails at the line unless the right number of `things` was found.
void ExpectCount(const SourceLine& line, const std::string& things, std::size_t found,
                 std::size_t wanted);

}  // namespace tools
