#include "obituary/fmplayer/fm_player.h"
#include "tests/support/scripted_pc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tests::ScriptedPc pc;
  obituary::FmCard card{pc.system.machine};
  obituary::SongState song{card, [] {}};
  obituary::FmPlayer player{pc.system.machine, card, song};
  song.StartSong({data, size});
  player.StartPlayer();
  pc.Wait(std::chrono::milliseconds{100});

  // The ends of patterns and of the order list are too far off to wait for.
  for (int row = 0; row < 200 && song.ComputeRowIncrement() != 0; ++row) song.PlayRow();
  return 0;
}
