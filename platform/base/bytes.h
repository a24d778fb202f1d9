// Bytes from a file, and the one reader that takes numbers out of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Reads little-endian numbers. A read past the end gives zero or nothing and marks the reader as
// failed for good, so that a caller may read a whole record and ask once.
class ByteReader {
 public:
  explicit constexpr ByteReader(ByteView bytes) : rest_{bytes} {}

  constexpr bool Failed() const { return failed_; }
  constexpr bool AtEnd() const { return rest_.empty(); }
  constexpr ByteView Rest() const { return rest_; }

  constexpr ByteView Take(std::size_t count) {
    if (count > rest_.size()) {
      failed_ = true;
      rest_ = {};
      return {};
    }
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }
  constexpr void Skip(std::size_t count) { Take(count); }

  constexpr std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
  constexpr std::uint16_t Word() { return static_cast<std::uint16_t>(Number(2)); }
  constexpr std::uint32_t DoubleWord() { return Number(4); }

 private:
  constexpr std::uint32_t Number(std::size_t size) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(size)) {
      number |= byte << shift;
      shift += 8;
    }
    return number;
  }

  ByteView rest_;
  bool failed_ = false;
};

}  // namespace pc
