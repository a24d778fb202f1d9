#include "platform/base/code_page.h"

namespace pc {

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string codes;
  while (!utf8.empty()) {
    const std::optional<char> code = TakeCharacter(utf8);
    if (!code) return std::nullopt;
    codes += *code;
  }
  return codes;
}

std::string ToUtf8(std::string_view codes) {
  std::string utf8;
  for (const char code : codes) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte < 0x80) {
      utf8 += code;
      continue;
    }
    const char32_t point = UpperHalf[byte - 0x80];
    if (point < 0x800) {
      utf8 += static_cast<char>(0xC0 | point >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | point >> 12);
      utf8 += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (point & 0x3F));
  }
  return utf8;
}

}  // namespace pc
