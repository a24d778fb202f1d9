#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/base/bytes.h"

namespace tests {

inline constexpr double TestModulePitch = 3'546'895.0 / 428 / 16;
inline constexpr std::size_t TestModuleTag = 1080;
inline constexpr std::size_t TestModulePattern = 1084;

// A module made without the score compiler: one square wave, held on the first channel.
inline pc::Bytes TestModule() {
  pc::Bytes module(TestModulePattern + 1024 + 32);
  const auto put = [&](std::size_t place, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), &module[place]);
  };
  put(42, {0, 16, 0, 64, 0, 0, 0, 16});  // 16 words at full volume, all of them looped.
  put(950, {1, 127});
  put(TestModuleTag, {'M', '.', 'K', '.', 428 >> 8, 428 & 0xFF, 0x10, 0});
  for (std::size_t i = 0; i < 32; ++i)
    module[TestModulePattern + 1024 + i] = i % 16 < 8 ? 100 : 156;
  return module;
}

}  // namespace tests
