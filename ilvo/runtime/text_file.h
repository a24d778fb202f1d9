#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/text.h"
#include "platform/services/dos_files.h"

namespace ilvo {

// An open file of decimal numbers, separated by blanks, commas and line ends.
class TextFile {
 public:
  // Stands for a word, or for a number beyond 32 bits. It is for its user to object.
  static constexpr std::int32_t NotANumber = std::numeric_limits<std::int32_t>::min();

  TextFile(pc::DosFiles& files, const pc::Text& name);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() { files_.Close(handle_); }

  std::int32_t ReadNumber();

 private:
  pc::Text ReadWord();

  pc::DosFiles& files_;
  pc::FileHandle handle_ = 0;
};

}  // namespace ilvo
