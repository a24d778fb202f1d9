/*
 * Runs through faulty recipes and checks that each is refused with its reason and line number.
 */
#include "tests/tools/voice/recipes.h"

namespace tools::voice {
namespace {

TEST(SoundParser, RefusesWhatDoesNotFitAtItsLine) {
  struct Case {
    std::string text;
    int line;
    std::string reason;
  };
  // Two points at the same time count as out of order, so times must strictly grow. NaN is neither
  // below nor above a limit, so a check that only looks for values outside the range would let it
  // through.
  const std::vector<Case> cases{
      {"tone 1", 1, "no sound has begun"},
      {"sound A\nsound A", 2, "there already"},
      {"sound A\nlevel 1", 2, "means nothing here"},
      {"sound A\nsay Hello", 2, "no voice"},
      {"sound A\ntone", 2, "needs more"},
      {"sound A\ntone 1 2", 2, "one word too many"},
      {"sound A\ntone nan", 2, "not between"},
      {"sound A\nnoise 1\npitch 300", 3, "means nothing here"},
      {"sound A\nbuzz 1\npartial 2 1", 3, "means nothing here"},
      {"sound A\nbuzz 1\npitch 300 1:0", 3, "not between"},
      {"sound A\nbuzz 1\npitch 300 400", 3, "not TIME:VALUE"},
      {"sound A\nbuzz 1\nlevel 0 0.5:1 0.5:0", 3, "out of order"},
      {"sound A\ntone 1\nnotes c4 h4", 3, "not a note"},
  };
  for (const Case& bad : cases) {
    EXPECT_THAT([&] { Parse(bad.text); }, FailsAt(bad.line, bad.reason)) << bad.text;
  }
}

}  // namespace
}  // namespace tools::voice
