#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/code_page.h"

// Clang 14, which lints and fuzzes this code, crashes on a consteval constructor.
#if defined(__clang__) && __clang_major__ < 15
#define PC_CONSTEVAL constexpr
#else
#define PC_CONSTEVAL consteval
#endif

namespace pc {

// A string of code page 437 characters. What goes beyond 255 of them is dropped.
class Text {
 public:
  static constexpr int MaxLength = 255;

  constexpr Text() = default;

  // A literal is written in UTF-8 and converted while compiling.
  template <std::size_t Size>
  PC_CONSTEVAL Text(const char (&literal)[Size]) {
    std::string_view utf8{literal, Size - 1};
    while (!utf8.empty()) {
      const std::optional<char> code = TakeCharacter(utf8);
      if (!code) throw std::invalid_argument{"the character is not in code page 437"};
      if (length_ == MaxLength) throw std::length_error{"the text is too long"};
      *this += *code;
    }
  }

  static constexpr Text FromCodes(std::string_view codes) {
    Text text;
    for (const char code : codes) text += code;
    return text;
  }
  static Text FromNumber(long long number) { return FromCodes(std::to_string(number)); }

  constexpr std::string_view Codes() const { return {codes_.data(), length_}; }
  std::string Utf8() const { return ToUtf8(Codes()); }
  constexpr int Length() const { return length_; }

  constexpr Text First(int count) const { return FromCodes(Codes().substr(0, count)); }

  // Empty unless the count is positive.
  constexpr Text Repeated(int count) const {
    Text text;
    for (int i = 0; i < count; ++i) text += *this;
    return text;
  }

  constexpr Text& operator+=(char code) {
    if (length_ < MaxLength) codes_[length_++] = code;
    return *this;
  }
  constexpr Text& operator+=(const Text& other) {
    for (const char code : other.Codes()) *this += code;
    return *this;
  }
  friend constexpr Text operator+(Text left, const Text& right) { return left += right; }
  friend constexpr bool operator==(const Text& left, const Text& right) {
    return left.Codes() == right.Codes();
  }

 private:
  unsigned char length_ = 0;
  std::array<char, MaxLength> codes_{};
};

}  // namespace pc
