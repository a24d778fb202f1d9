/*
 * Reads numbers from a DOS file one byte at a time. ReadWord gathers the characters between
 * separators, and ReadNumber converts them, telling the end of the file from a word that is no
 * number.
 */
#include "ilvo/runtime/text_file.h"

#include <charconv>
#include <string_view>

#include "ilvo/runtime/error.h"

namespace ilvo {
namespace {

constexpr std::string_view Separators = " \t,\r\n";

}  // namespace

TextFile::TextFile(pc::DosFiles& files, const pc::Text& name) : files_{files} {
  const pc::DosResult<pc::FileHandle> file = files.Open(name, pc::DosFiles::ReadOnlyMode);
  // A constructor that throws leaves no object to destroy, so the destructor does not close a
  // handle that was never opened.
  if (file.Failed()) throw RuntimeError{FileNotFound};
  handle_ = file.value;
}

std::int32_t TextFile::ReadNumber() {
  const pc::Text word = ReadWord();
  if (word.Length() == 0) throw RuntimeError{InputPastEndOfFile};
  if (word.Length() == pc::Text::MaxLength) return NotANumber;  // Its end may be lost.

  const char* const first = word.Codes().data();
  const char* const last = first + word.Length();
  std::int32_t number = NotANumber;
  // The whole word must be used up, so 12x is not a number. A value beyond 32 bits is used up too,
  // but leaves NotANumber in place.
  return std::from_chars(first, last, number).ptr == last ? number : NotANumber;
}

pc::Text TextFile::ReadWord() {
  pc::Text word;
  // Separators before the word are skipped, and the one that ends it is consumed. An empty word
  // therefore means that nothing more could be read.
  for (std::uint8_t byte = 0; files_.Read(handle_, {&byte, 1}).value == 1;) {
    const auto character = static_cast<char>(byte);
    if (Separators.find(character) == std::string_view::npos) {
      word += character;
    } else if (word.Length() > 0) {
      break;
    }
  }
  return word;
}

}  // namespace ilvo
