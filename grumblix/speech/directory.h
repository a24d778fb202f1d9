// The directory runs to the end of the library's file, with no count and no terminator. An entry is
// BBh 55h, the length of its name (1 byte), the name, and the offset of its record (4 bytes).
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "grumblix/speech/library_file.h"
#include "platform/base/text.h"

namespace grumblix {

// An entry's name, or its position counted from 1. Only the first 40 characters of a name count,
// and they are made upper case, whereas the entry's own are taken as they stand.
using Wanted = std::variant<pc::Text, std::uint16_t>;

// Of the first entry that matches. Gives nothing if there is none ahead of the first damaged one.
std::optional<std::uint32_t> FindRecordOffset(LibraryFile& file, const Wanted& wanted);

}  // namespace grumblix
