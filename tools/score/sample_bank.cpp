/*
 * Works out which samples the notes of a score need and makes them. The constructor first gathers
 * the pitches wanted from each instrument, then goes through them from the highest down and makes
 * a sample only where no earlier one serves. EntryFor later repeats the same search for a single
 * note, so both must work out the wanted pitches alike.
 */
#include "tools/score/sample_bank.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace tools::score {
namespace {

constexpr int MostSemitonesDown = 7;
constexpr std::size_t LongestSample = 0xFFFE;

// A slide keeps the sample, which must therefore reach up to the slide's highest note.
Pitches HighestReached(const Part& part, std::size_t index) {
  Pitches highest = part[index].pitches;
  while (++index < part.size() && part[index].slide) {
    highest = std::max(highest, part[index].pitches);
  }
  return highest;
}

bool Serves(const Pitches& made, const Pitches& wanted) {
  // All pitches must lie the same distance below. Made at {60, 64, 67}, a sample serves {57, 61,
  // 64}, 3 down, but not {57, 60, 64}, where the middle one is 4 down.
  const int down = made.front() - wanted.front();
  return down >= 0 && down <= MostSemitonesDown &&
         std::equal(made.begin(), made.end(), wanted.begin(), wanted.end(),
                    [&](int high, int low) { return high - low == down; });
}

}  // namespace

SampleBank::SampleBank(const Score& score) {
  // The highest come first, so that lower ones can share their sample. Of 50, 45 and 40, the first
  // also serves 45, while 40 is 10 below it and gets its own.
  std::vector<std::set<Pitches, std::greater<>>> wanted(score.instruments.size());
  for (const Voice& voice : score.voices) {
    for (std::size_t i = 0; i < voice.part.size(); ++i) {
      const Note& note = voice.part[i];
      // A slide is already counted with the struck note that it follows.
      if (!note.IsRest() && !note.slide) {
        wanted[note.instrument].insert(HighestReached(voice.part, i));
      }
    }
  }

  for (int index = 0; index < std::ssize(score.instruments); ++index) {
    const Instrument& instrument = score.instruments[index];
    const Recipe recipe = ParseRecipe(instrument.recipe);
    for (const Pitches& pitches : wanted[index]) {
      if (Find(index, pitches) < entries_.size()) continue;
      if (entries_.size() == MostSamples) instrument.line.Fail("a module has only 31 samples");
      Sample sample = Synthesise(recipe, pitches);
      if (sample.points.size() > LongestSample) instrument.line.Fail("the sound is too long");
      entries_.push_back({index, pitches, std::move(sample)});
    }
  }
}

std::size_t SampleBank::EntryFor(const Part& part, std::size_t index) const {
  // The index must be that of the struck note, as the constructor noted the pitches from there.
  return Find(part[index].instrument, HighestReached(part, index));
}

std::size_t SampleBank::Find(int instrument, const Pitches& pitches) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const BankEntry& entry) {
    return entry.instrument == instrument && Serves(entry.pitches, pitches);
  });
  return found - entries_.begin();
}

}  // namespace tools::score
