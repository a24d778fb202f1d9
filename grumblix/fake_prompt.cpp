/*
 * Shows a false DOS prompt and plays random sounds for as long as no key comes. The wait polls the
 * keyboard and the calendar in turn, and the first key ends the sounds for this prompt.
 */
#include "grumblix/fake_prompt.h"

#include "grumblix/script.h"

namespace grumblix {
namespace {

constexpr int LargestRandom = 32'767;

}  // namespace

void FakePrompt(pc::Pc& pc, Voice& voice, std::chrono::seconds idleWait) {
  pc.console.Write("\n\nC>");
  std::chrono::seconds idleSince = CalendarSeconds(pc.dos);
  while (!pc.dos.KeyWaiting()) {
    // A wait of 30 seconds runs out when the difference reaches 31, since 30 itself still passes
    // the test.
    if (CalendarSeconds(pc.dos) - idleSince <= idleWait) continue;
    PlayAttentionSound(pc, voice);
    // The clock is read anew, so time spent in the sound call does not count as idle.
    idleSince = CalendarSeconds(pc.dos);
  }
  pc.dos.ReadLine();
}

void PlayAttentionSound(pc::Pc& pc, Voice& voice) {
  // The very largest number lands just past the table.
  const std::size_t entry =
      pc.random.Below(LargestRandom + 1) * AttentionSoundTable.size() / LargestRandom;
  // With 18 entries, 32,766 gives 17, the last one, while 32,767 gives 18 and stays silent.
  if (entry < AttentionSoundTable.size()) Perform(pc.console, voice, AttentionSoundTable[entry]);
}

std::chrono::seconds CalendarSeconds(const pc::Dos& dos) {
  return std::chrono::floor<std::chrono::seconds>(dos.CalendarTime());
}

}  // namespace grumblix
