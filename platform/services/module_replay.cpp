/*
 * Checks the layout of a module file, edits its bytes, and has libxmp play the result as 16-bit
 * mono. FindPatterns has to come first, because the edits write at fixed places and rely on its
 * checks of the tag and the size. The edits must be done before libxmp loads the file. After that,
 * NextSample hands out one replay tick after another.
 */
#include "platform/services/module_replay.h"

#include <xmp.h>

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>

namespace pc {
namespace {

constexpr std::size_t TitleSize = 20;
constexpr std::size_t Instruments = 31;
constexpr std::size_t InstrumentSize = 30;
constexpr std::size_t InstrumentNameSize = 22;
constexpr std::size_t Orders = 128;
constexpr std::size_t NoteSize = 4;
constexpr std::size_t PatternSize = NoteSize * ModuleReplay::Channels * 64;
constexpr std::array<std::string_view, 4> Tags{"M.K.", "M!K!", "FLT4", "4CHN"};

std::optional<std::span<std::uint8_t>> FindPatterns(Bytes& file) {
  ByteReader reader{file};
  // These are 20 + 31 * 30 = 950 bytes. The song length follows, and the tag lies at 950 + 2 + 128
  // = 1080.
  reader.Skip(TitleSize + Instruments * InstrumentSize);
  const std::size_t length = reader.Byte();
  reader.Skip(1);
  const ByteView orders = reader.Take(Orders);
  const ByteView tag = reader.Take(4);
  const bool tagged = std::any_of(Tags.begin(), Tags.end(), [&](std::string_view known) {
    return std::equal(known.begin(), known.end(), tag.begin(), tag.end());
  });
  if (!tagged || length == 0 || length > Orders) return std::nullopt;

  std::size_t count = 0;
  // The list is searched beyond its first `length` entries too. Orders of 0, 2 and 1 give a count
  // of 3, which needs 3 * 1024 bytes of patterns.
  for (const std::size_t pattern : orders) {
    if (pattern >= Orders) break;  // Some trackers pad the list with such numbers.
    count = std::max(count, pattern + 1);
  }
  if (count * PatternSize > reader.Rest().size()) return std::nullopt;
  // The unread rest starts right behind the tag, so this is a writable view of the patterns
  // without the sample data after them. It points into `file`, which must not be resized while the
  // view is in use.
  return std::span{file}.last(reader.Rest().size()).first(count * PatternSize);
}

// The names lie where other formats keep their signatures. Without them, a file cannot lure libxmp
// into any of its other loaders.
void EraseNames(Bytes& file) {
  std::fill_n(file.begin(), TitleSize, 0);
  for (std::size_t i = 0; i < Instruments; ++i) {
    std::fill_n(&file[TitleSize + i * InstrumentSize], InstrumentNameSize, 0);
  }
}

void RemoveVolumeSlides(std::span<std::uint8_t> patterns) {
  // Each effect that slides the volume, and what is left of it.
  constexpr std::array<std::array<int, 2>, 3> Remainders{{{0xA, 0x0}, {0x5, 0x3}, {0x6, 0x4}}};
  for (std::size_t note = 0; note < patterns.size(); note += NoteSize) {
    std::uint8_t& effect = patterns[note + 2];
    for (const auto& [slide, remainder] : Remainders) {
      if ((effect & 0x0F) != slide) continue;
      // The high half of this byte belongs to the instrument number and is kept: 0x1A becomes
      // 0x10, and 0x25 becomes 0x23. With a parameter of 0, effects 3 and 4 carry on as they were
      // last set.
      effect = static_cast<std::uint8_t>((effect & 0xF0) | remainder);
      patterns[note + 3] = 0;
    }
  }
}

}  // namespace

std::unique_ptr<ModuleReplay> ModuleReplay::Load(Bytes file, int mixingRate, bool volumeSlides) {
  const std::optional<std::span<std::uint8_t>> patterns = FindPatterns(file);
  if (!patterns) return nullptr;
  EraseNames(file);
  if (!volumeSlides) RemoveVolumeSlides(*patterns);

  auto replay = std::make_unique<ModuleReplay>();
  if (xmp_load_module_from_memory(replay->context_, file.data(), std::ssize(file)) != 0 ||
      xmp_start_player(replay->context_, mixingRate, XMP_FORMAT_MONO) != 0) {
    return nullptr;
  }
  return replay;
}

ModuleReplay::ModuleReplay() : context_{xmp_create_context()} {
  // ModuleKit::PlayModule turns this into PlayStatus::NoMemory.
  if (context_ == nullptr) throw std::bad_alloc{};
}

ModuleReplay::~ModuleReplay() {
  xmp_end_player(context_);
  xmp_free_context(context_);
}

void ModuleReplay::SetChannelVolume(int channel, int percent) {
  xmp_channel_vol(context_, channel, percent);
}

float ModuleReplay::NextSample() {
  // The next frame reuses libxmp's buffer, so it is asked for only when the last one is used up.
  // If none comes, `unplayed_` stays empty and the result is silence.
  if (unplayed_.empty() && xmp_play_frame(context_) == 0) {
    xmp_frame_info tick{};
    xmp_get_frame_info(context_, &tick);
    unplayed_ = {static_cast<const std::int16_t*>(tick.buffer),
                 tick.buffer_size / sizeof(std::int16_t)};
  }
  if (unplayed_.empty()) return 0;
  const float sample = unplayed_.front();
  unplayed_ = unplayed_.subspan(1);
  return sample / 32768;
}

}  // namespace pc
