// Compiles an SVG drawing into a picture of 256 colours. See recipe.h for the sources.
#include <algorithm>
#include <stdexcept>

#include "tools/picture/formats.h"

namespace tools::picture {
namespace {

// Ties the word on the command line to the function that encodes that form.
struct Format {
  std::string_view name;
  Bytes (*encode)(const Picture&);
};

// A new format needs a row here, and its name in the usage text in main.
constexpr std::array FormatTable{
    Format{.name = "embedded", .encode = EncodeEmbeddedPicture},
    Format{.name = "image", .encode = EncodeMemoryImageFile},
    Format{.name = "palette", .encode = EncodePaletteTextFile},
};

Bytes Compile(Arguments arguments) {
  const auto* format = std::ranges::find(FormatTable, arguments[0], &Format::name);
  // An unknown format fails here, before the recipe is read or anything is rendered.
  if (format == FormatTable.end()) throw std::runtime_error{arguments[0] + " is not a format"};
  // The picture is compiled in the same way for each format, so separate runs for the pixels and
  // the palette agree.
  return format->encode(CompilePicture(ParseRecipe(ReadSource(arguments[1])), arguments[2]));
}

}  // namespace
}  // namespace tools::picture

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "embedded|image|palette RECIPE SVG", 3,
                        tools::picture::Compile);
}
