// Code page 437, and its conversion from and to UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// What the codes from 80h up stand for. The codes below them are ASCII.
inline constexpr std::u32string_view UpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(UpperHalf.size() == 0x80);

// Removes the first character from `utf8`, which is not empty, and returns its code if it has one.
constexpr std::optional<char> TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return static_cast<char>(lead);

  char32_t point = lead & (lead < 0xE0 ? 0x1FU : 0x0FU);
  while (!utf8.empty() && (utf8.front() & 0xC0) == 0x80) {
    point = point << 6 | (utf8.front() & 0x3FU);
    utf8.remove_prefix(1);
  }
  const std::size_t index = UpperHalf.find(point);
  if (lead >= 0xF0 || index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(0x80 + index);
}

// Gives nothing if the text has a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

std::string ToUtf8(std::string_view codes);

}  // namespace pc
