/*
 * Joins the blocks of the named pictures, in argument order, and packs them as one run under one
 * model.
 */
#include "tools/block_pictures/block_pictures.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "PICTURE...", 1, [](tools::Arguments arguments) {
    tools::Bytes blocks;
    for (const std::string& file : arguments) {
      tools::Append(blocks, tools::block_pictures::ParsePicture(tools::ReadSource(file)));
    }
    return tools::block_pictures::Pack(blocks);
  });
}
