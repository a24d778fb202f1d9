/*
 * Finds a record's offset by walking the library's directory from its start. FindRecordOffset
 * turns the wanted name or number into a test, and Walk puts it to one entry after another as a
 * DirectoryWindow hands out their bytes. The walk moves the file's position, so a caller has to
 * seek before it reads the record itself.
 */
#include "grumblix/speech/directory.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/base/bytes.h"

namespace grumblix {
namespace {

constexpr std::uint16_t EntryTag = 0x55BB;
constexpr std::size_t EntryHeadSize = 3;
constexpr std::size_t RecordOffsetSize = 4;
constexpr int LongestSearchName = 40;

// Lets a directory of any length be read in constant space.
class DirectoryWindow {
 public:
  explicit DirectoryWindow(LibraryFile& file) : file_{file} {}

  bool Start() { return file_.SeekDirectory() && Fill(directoryBuffer_.size()); }

  // The bytes stay where they are until the next call only.
  std::optional<pc::ByteView> Take(std::size_t count) {
    // A refill at the end of the file succeeds without adding a byte, so the count is checked a
    // second time. With 2 bytes left and 4 wanted there, nothing is given.
    if (bytesLeft_ < count && (!SlbRefillDirectory() || bytesLeft_ < count)) return std::nullopt;
    const pc::ByteView taken = std::span{directoryBuffer_}.subspan(position_, count);
    position_ += count;
    bytesLeft_ -= count;
    return taken;
  }

 private:
  static constexpr std::size_t RefillSize = 2000;

  // Less than the longest name is ever left over, so the new bytes always fit.
  bool SlbRefillDirectory() {
    // The unread bytes move to the front, over those already taken, which is what ends the life of
    // earlier views.
    std::memmove(directoryBuffer_.data(), directoryBuffer_.data() + position_, bytesLeft_);
    position_ = 0;
    return Fill(RefillSize);
  }

  bool Fill(std::size_t count) {
    const auto read = file_.ReadSome(std::span{directoryBuffer_}.subspan(bytesLeft_, count));
    bytesLeft_ += read.value_or(0);
    return read.has_value();
  }

  LibraryFile& file_;
  std::array<std::uint8_t, 4000> directoryBuffer_{};
  std::size_t position_ = 0;
  std::size_t bytesLeft_ = 0;
};

pc::Text SlbUpcaseCopy(const pc::Text& source) {
  pc::Text copy;
  for (const char code : source.Codes()) {
    copy += code >= 'a' && code <= 'z' ? static_cast<char>(code - 'a' + 'A') : code;
  }
  return copy;
}

// `matches` is given each entry's position and name.
template <typename Test>
std::optional<std::uint32_t> Walk(LibraryFile& file, Test matches) {
  DirectoryWindow window{file};
  if (!window.Start()) return std::nullopt;
  for (std::size_t position = 1;; ++position) {
    pc::ByteReader head{window.Take(EntryHeadSize).value_or(pc::ByteView{})};
    if (head.Word() != EntryTag) return std::nullopt;
    const std::optional<pc::ByteView> name = window.Take(head.Byte());
    if (!name) return std::nullopt;
    // The name has to be tested before the offset is taken, since that Take may refill the buffer
    // and move the bytes under the name.
    const bool found = matches(position, *name);
    // Taken even when the name did not match, to step over it to the next entry's tag.
    const std::optional<pc::ByteView> offset = window.Take(RecordOffsetSize);
    if (!offset) return std::nullopt;
    if (found) return pc::ByteReader{*offset}.DoubleWord();
  }
}

}  // namespace

std::optional<std::uint32_t> FindRecordOffset(LibraryFile& file, const Wanted& wanted) {
  if (const auto* index = std::get_if<std::uint16_t>(&wanted)) {
    // Positions start at 1, so an index of 0 matches no entry.
    return Walk(file, [&](std::size_t position, pc::ByteView) { return position == *index; });
  }
  // Only the wanted name is cut, so an entry with a longer name can be found by its position
  // alone.
  const pc::Text searchName = SlbUpcaseCopy(std::get<pc::Text>(wanted).First(LongestSearchName));
  return Walk(file, [&](std::size_t, pc::ByteView name) {
    return searchName.Codes() ==
           std::string_view{reinterpret_cast<const char*>(name.data()), name.size()};
  });
}

}  // namespace grumblix
