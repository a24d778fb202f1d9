/*
 * Parses tune text under the name "tune", which is why expected messages start with "tune:" and a
 * line number.
 */
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/score/score_parser.h"

namespace tools::score {

inline Score Parse(const std::string& text) { return ParseScore(ParseSource("tune", text)); }

struct Mistake {
  std::string text;
  std::string message;  // How it begins.
};

template <typename Compile>
void ExpectRefused(const std::vector<Mistake>& mistakes, Compile compile) {
  for (const Mistake& mistake : mistakes) {
    // The lambda drops the result of compile, so its return type does not matter.
    EXPECT_THAT([&] { compile(mistake.text); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.message)))
        << mistake.text;
  }
}

}  // namespace tools::score
