#include "tools/picture/drawing.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/support/tool.h"

namespace tools::picture {
namespace {

constexpr int BytesPerPixel = 4;
constexpr int Opaque = 255;

bool RunRenderer(const std::filesystem::path& svg, std::FILE* png) {
  std::vector<std::string> words{"rsvg-convert", "--width=" + std::to_string(Width),
                                 "--height=" + std::to_string(Height), "--", svg.string()};
  std::vector<char*> arguments(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(png), STDOUT_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

// Gives nothing unless the file holds an image of the screen's size.
Bytes DecodePng(std::FILE* png) {
  std::rewind(png);
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_stdio(&image, png) == 0) return {};
  image.format = PNG_FORMAT_RGBA;
  Bytes bytes(Width * Height * BytesPerPixel);
  const bool read = image.width == Width && image.height == Height &&
                    png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return read ? bytes : Bytes{};
}

}  // namespace

Drawing RenderDrawing(const std::filesystem::path& svg) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> png{std::tmpfile(), std::fclose};
  const Bytes bytes = png && RunRenderer(svg, png.get()) ? DecodePng(png.get()) : Bytes{};
  if (bytes.empty()) throw std::runtime_error{svg.string() + ": rsvg-convert cannot render it"};

  Drawing drawing;
  for (pc::ByteReader reader{bytes}; !reader.AtEnd();) {
    drawing.push_back({reader.Byte(), reader.Byte(), reader.Byte()});
    if (reader.Byte() != Opaque) {
      throw std::runtime_error{svg.string() + ": the background does not cover the picture"};
    }
  }
  return drawing;
}

}  // namespace tools::picture
