/*
 * Renders an SVG by running rsvg-convert and decoding the PNG that it prints. DecodePng reports
 * failure as empty bytes, which RenderDrawing turns into an exception along with a failed run. The
 * pixels then lose their alpha, once it has been checked.
 */
#include "tools/picture/drawing.h"

#include <png.h>

#include <stdexcept>
#include <string>

#include "tools/support/process.h"

namespace tools::picture {
namespace {

constexpr int BytesPerPixel = 4;
constexpr int Opaque = 255;

// Gives nothing unless the file holds an image of the screen's size.
Bytes DecodePng(ByteView png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) return {};
  image.format = PNG_FORMAT_RGBA;
  Bytes bytes(Width * Height * BytesPerPixel);
  // The size is checked before the pixels are read, because the buffer has room for exactly Width
  // × Height of them.
  const bool read = image.width == Width && image.height == Height &&
                    png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return read ? bytes : Bytes{};
}

}  // namespace

Drawing RenderDrawing(const std::filesystem::path& svg) {
  const std::optional<Bytes> png =
      OutputOf({"rsvg-convert", "--width=" + std::to_string(Width),
                "--height=" + std::to_string(Height), "--", svg.string()});
  const Bytes bytes = png ? DecodePng(*png) : Bytes{};
  if (bytes.empty()) throw std::runtime_error{svg.string() + ": rsvg-convert cannot render it"};

  Drawing drawing;
  for (pc::ByteReader reader{bytes}; !reader.AtEnd();) {
    // Braces evaluate from left to right, so the bytes are sure to be read as red, green and blue.
    drawing.push_back({reader.Byte(), reader.Byte(), reader.Byte()});
    if (reader.Byte() != Opaque) {
      throw std::runtime_error{svg.string() + ": the background does not cover the picture"};
    }
  }
  return drawing;
}

}  // namespace tools::picture
