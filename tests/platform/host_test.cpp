#include <gmock/gmock.h>

#include <thread>

#include "platform/host/drift_control.h"
#include "platform/host/print_spooler.h"
#include "platform/host/scaler.h"
#include "tests/support/temporary_folder.h"
#include "tools/support/tool.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Scaler, FitsFourToThreeAndMixesOnlyWhereDotsMeet) {
  EXPECT_EQ(pc::FitScreen(1920, 1080), (pc::Rectangle{240, 0, 1440, 1080}));
  EXPECT_EQ(pc::FitScreen(400, 500), (pc::Rectangle{0, 100, 400, 300}));

  std::vector<std::uint32_t> pixels(5);
  pc::Scaler{5, 1}.Draw({2, 1, {0xFE0000, 0x0000FE}}, pixels, 5);
  EXPECT_THAT(pixels, ElementsAre(0xFE0000, 0xFE0000, 0x7F007F, 0x0000FE, 0x0000FE));
}

TEST(Scaler, RedrawingOnlyTheChangedRowsGivesTheSamePicture) {
  pc::Raster raster{3, 4, {1, 2, 3, 1, 2, 3, 70, 80, 90, 10, 11, 12}};
  std::vector<std::uint32_t> pixels(7 * 10);
  pc::Scaler scaler{7, 10};
  scaler.Draw(raster, pixels, 7);
  EXPECT_EQ(scaler.Draw(raster, pixels, 7).height, 0);

  raster.dots[4] = 200;
  EXPECT_EQ(scaler.Draw(raster, pixels, 7), (pc::Rectangle{0, 2, 7, 3}));
  std::vector<std::uint32_t> fresh(pixels.size());
  pc::Scaler{7, 10}.Draw(raster, fresh, 7);
  EXPECT_EQ(pixels, fresh);
}

TEST(DriftControl, QueueNeverRunsDryNorLongWhenTheCardsClockIsOff) {
  const std::vector<std::int16_t> frame(685, 1000);
  for (const double speed : {0.985, 0.9999, 1.0, 1.015}) {
    pc::DriftControl control;
    int queued = 0;
    double owed = 0;
    for (int i = 0; i < 70 * 60; ++i) {
      const auto adjusted = control.Adjust(frame, queued);
      ASSERT_GT(adjusted.size(), 650) << speed;
      queued += static_cast<int>(adjusted.size());
      ASSERT_LT(queued, 70 * 48) << speed;
      for (owed += 685 * speed; owed >= 480; owed -= 480) queued -= 480;
      ASSERT_GT(queued, 0) << speed;
    }
  }
}

TEST(DriftControl, LongQueueLosesABlockWithoutAClick) {
  pc::DriftControl control;
  const std::vector<std::int16_t> high(685, 9000);
  const std::vector<std::int16_t> low(685, -9000);
  control.Adjust(high, 30 * 48);
  EXPECT_TRUE(control.Adjust(high, 100 * 48).empty());
  const auto next = control.Adjust(low, 30 * 48);
  EXPECT_NEAR(next[1], 9000, 300);
  EXPECT_EQ(next.back(), -9000);
}

TEST(PrintSpooler, RescuesEveryPrintoutThatTheCommandDoesNotTake) {
  const TemporaryFolder folder;
  const auto rescuedFrom = [&](const std::string& name, const std::string& script, bool await) {
    if (!script.empty()) {
      folder.Write(name, "#!/bin/sh\n" + script);
      std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_all);
    }
    std::string rescued;
    {
      pc::PrintSpooler spooler{folder.Path() / name, [&](const auto& text) { rescued += text; }};
      spooler.Submit("$(row) | ä\n");
      while (spooler.Poll() && await) std::this_thread::sleep_for(1ms);
    }
    return rescued;
  };

  EXPECT_EQ(rescuedFrom("works", "cat >\"$0.paper\"", true), "");
  const pc::Bytes paper = tools::ReadFile(folder.Path() / "works.paper");
  EXPECT_EQ(std::string(paper.begin(), paper.end()), "$(row) | ä\n");
  EXPECT_EQ(rescuedFrom("missing", "", true), "$(row) | ä\n");
  EXPECT_EQ(rescuedFrom("fails", "exit 1", true), "$(row) | ä\n");
  EXPECT_EQ(rescuedFrom("hangs", "sleep 1000", false), "$(row) | ä\n");
}

}  // namespace
}  // namespace tests
