/*
 * Tests three parts of the host that need no emulated machine: the scaling of the picture, the
 * control that keeps the sound queue at a steady length, and the spooler that hands printouts to a
 * command. The spooler runs real shell scripts, and what it tells the user is gathered in one
 * string, so the order of its messages is checked too.
 */
#include <gmock/gmock.h>

#include <csignal>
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
  // The height decides here: 1080 * 4 / 3 is 1440, and half of the 480 left over goes on either
  // side. In the next one the width decides, and 400 * 3 / 4 is 300.
  EXPECT_EQ(pc::FitScreen(1920, 1080), (pc::Rectangle{240, 0, 1440, 1080}));
  EXPECT_EQ(pc::FitScreen(400, 500), (pc::Rectangle{0, 100, 400, 300}));

  std::vector<std::uint32_t> pixels(5);
  // Each dot is 2.5 pixels wide, so only the middle pixel is shared, half and half: 0xFE / 2 is
  // 0x7F.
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
  // Dot 4 is in the second row, which covers 2.5 to 5 of the ten pixel rows. Pixel rows 2 to 4 are
  // redrawn, the first of them mixed with the row above.
  EXPECT_EQ(scaler.Draw(raster, pixels, 7), (pc::Rectangle{0, 2, 7, 3}));
  std::vector<std::uint32_t> fresh(pixels.size());
  pc::Scaler{7, 10}.Draw(raster, fresh, 7);
  EXPECT_EQ(pixels, fresh);
}

TEST(DriftControl, QueueNeverRunsDryNorLongWhenTheCardsClockIsOff) {
  // About a seventieth of a second at 48 kHz; the loop below runs for a minute of such frames.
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
      // The card takes whole blocks of 480 samples at its own speed, and what is left of a block
      // is carried to the next round.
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
  // With 100 ms waiting the whole block is dropped, and the next one has to hide the gap.
  EXPECT_TRUE(control.Adjust(high, 100 * 48).empty());
  const auto next = control.Adjust(low, 30 * 48);
  // The new block starts near the last level played and has slid to its own by the end.
  EXPECT_NEAR(next[1], 9000, 300);
  EXPECT_EQ(next.back(), -9000);
}

class PrintSpooler : public testing::Test {
 protected:
  // The script finds its printout in $row, and the paper on its standard output.
  pc::PrintSpooler::Setup WithCommand(const std::string& script) {
    // $0 is the script's own path, so the paper lies beside it. It is opened for appending,
    // because each printout gets a new process.
    folder.Write("lp", "#!/bin/sh\nread -r row\nexec >>\"$0.paper\"\n" + script);
    std::filesystem::permissions(command, std::filesystem::perms::owner_all);
    return {
        .command = command,
        .patience = 1h,
        .interrupted = [] { return false; },
        .warn = [this](const std::string& line) { told += line + '\n'; },
        .rescue = [this](const std::string& printout) { told += printout; },
    };
  }

  static void Submit(pc::PrintSpooler& spooler) {
    for (const char* printout : {"1\n", "$(2) | ä\n", "3\n"}) spooler.Submit(printout);
  }

  std::string Paper() const {
    const pc::Bytes paper = tools::ReadFile(command + ".paper");
    return {paper.begin(), paper.end()};
  }

  const TemporaryFolder folder;
  const std::string command = folder.Path() / "lp";
  std::string told;
};

TEST_F(PrintSpooler, KeepsTheOrderAndWaitsAtTheEndEvenIfChildrenWereIgnored) {
  // Ignored children leave no exit status to collect, and the spooler must still learn how its
  // command ended.
  std::signal(SIGCHLD, SIG_IGN);
  {
    // The first printout takes longest, so the others would overtake it if they ran side by side.
    // Leaving the block destroys the spooler, which waits for the whole queue.
    pc::PrintSpooler spooler{WithCommand(R"([ "$row" != 1 ] || sleep 2; echo "$row")")};
    Submit(spooler);
  }
  EXPECT_EQ(Paper(), "1\n$(2) | ä\n3\n");
  EXPECT_EQ(told, "waiting for " + command + '\n');
}

TEST_F(PrintSpooler, RescuesWhatTheCommandFailsOnAndGoesOn) {
  // For row 1 the test fails and its status becomes the script's, which counts as a failed
  // printout. The others succeed.
  pc::PrintSpooler spooler{WithCommand(R"([ "$row" != 1 ] && echo "$row")")};
  Submit(spooler);
  while (spooler.Poll()) std::this_thread::sleep_for(1ms);
  // Now the command cannot even be started, and the printout is rescued within Submit.
  std::filesystem::remove(command);
  spooler.Submit("4\n");
  EXPECT_EQ(Paper(), "$(2) | ä\n3\n");
  EXPECT_EQ(told, command + " failed to confirm the printout, so here it is\n1\n" + command +
                      " could not be started for the printout, so here it is\n4\n");
}

TEST_F(PrintSpooler, GivesAHangingCommandUpWhenPatienceEndsOrIsInterrupted) {
  const std::string neverGiven = command + " was never given the printout, so here it is\n";
  const std::string rescued =
      command + " had not confirmed the printout when it was stopped, so here it is\n1\n" +
      neverGiven + "$(2) | ä\n" + neverGiven + "3\n";
  // Only the first printout reaches the command; the other two are still queued when it is
  // stopped. An interrupt is seen before any waiting, so the line about waiting is missing then.
  for (const bool interrupted : {false, true}) {
    pc::PrintSpooler::Setup setup = WithCommand("sleep 1000");
    setup.interrupted = [=] { return interrupted; };
    if (!interrupted) setup.patience = 50ms;
    told.clear();
    {
      pc::PrintSpooler spooler{setup};
      Submit(spooler);
    }
    EXPECT_EQ(told, (interrupted ? "" : "waiting for " + command + '\n') + rescued);
  }
}

}  // namespace
}  // namespace tests
