// Takes the first 256 glyphs out of a gzipped console font (PSF, version 1).
#include <zlib.h>

#include <memory>
#include <stdexcept>

#include "tools/support/tool.h"

namespace {

constexpr std::uint16_t Signature = 0x0436;
constexpr std::size_t GlyphCount = 256;
constexpr unsigned LargestFont = 64 * 1024;

// The buffer is cut to the size gzread reports, so a short font gives a short result. A file that
// does not open takes the same error path as a failed read, and gzclose is then not called.
tools::Bytes Gunzip(const std::string& path) {
  const std::unique_ptr<gzFile_s, int (*)(gzFile)> file{gzopen(path.c_str(), "rb"), gzclose};
  tools::Bytes bytes(LargestFont);
  const int size = file ? gzread(file.get(), bytes.data(), LargestFont) : -1;
  if (size < 0) throw std::runtime_error{path + ": cannot be read"};
  bytes.resize(size);
  return bytes;
}

tools::Bytes ExtractGlyphs(tools::Arguments arguments) {
  const tools::Bytes font = Gunzip(arguments[0]);
  pc::ByteReader reader{font};
  const std::uint16_t signature = reader.Word();
  reader.Skip(1);
  // Glyphs are eight dots wide, so the height is also the bytes in a glyph: height 16 takes 256 *
  // 16 = 4096 bytes.
  const std::size_t height = reader.Byte();
  const pc::ByteView glyphs = reader.Take(GlyphCount * height);
  // One test after the reads covers both a wrong signature and a font that ends too soon.
  if (signature != Signature || reader.Failed()) {
    throw std::runtime_error{arguments[0] + ": not a console font"};
  }
  return {glyphs.begin(), glyphs.end()};
}

}  // namespace

int main(int argc, char** argv) { return tools::RunTool(argc, argv, "FONT", 1, ExtractGlyphs); }
