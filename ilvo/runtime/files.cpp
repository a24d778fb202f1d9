/*
 * Opens the text file that numbers are read from, and copies memory images to the graphics screen.
 * An image is parsed and its target checked before any byte is copied, so a bad file leaves the
 * screen as it was. Both loaders note the file name first, so that an error report can name the
 * file.
 */
#include "ilvo/runtime/files.h"

#include <algorithm>

namespace ilvo {
namespace {

// One marker byte and three words of two bytes: 1 + 3 × 2 = 7.
constexpr std::size_t HeaderSize = 7;

struct MemoryImageFile {
  pc::FarAddress address;
  pc::ByteView data;
};

MemoryImageFile ParseMemoryImage(pc::ByteView bytes) {
  pc::ByteReader reader{bytes};
  reader.Skip(1);
  // Braced initialisers are evaluated from left to right, which makes the reads follow the file:
  // segment, offset, length, then data.
  const MemoryImageFile image{.address = {.segment = reader.Word(), .offset = reader.Word()},
                              .data = reader.Take(reader.Word())};
  if (reader.Failed()) throw RuntimeError{BadFileMode};
  return image;
}

bool LiesOnScreen(const MemoryImageFile& image) {
  constexpr std::size_t Screen = pc::GraphicsMemory.Linear();
  const std::size_t start = image.address.Linear();
  // An image of the full GraphicsSize fits only at the very start of the screen; one byte further
  // on it is refused.
  return start >= Screen && start + image.data.size() <= Screen + pc::GraphicsSize;
}

}  // namespace

void RtOpenTextFile(Runtime& rt, const pc::Text& name) {
  rt.lastFileName = name;
  // Any file still open is closed before this one is opened.
  rt.textFile.emplace(rt.pc.files, name);
}

void RtLoadMemoryImage(Runtime& rt, const pc::Text& name) {
  rt.lastFileName = name;
  const pc::DosResult<pc::Bytes> file = rt.pc.files.Load(name, HeaderSize + pc::GraphicsSize);
  if (file.Failed()) throw RuntimeError{FileNotFound};
  const MemoryImageFile image = ParseMemoryImage(file.value);
  if (!LiesOnScreen(image)) throw RuntimeError{BadFileMode};
  const auto target = rt.pc.machine.memory.Block(image.address, image.data.size());
  std::copy(image.data.begin(), image.data.end(), target.begin());
}

}  // namespace ilvo
