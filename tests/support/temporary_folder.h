/*
 * Gives tests access to shipped files and a folder of their own, which lives exactly as long as
 * the object that made it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace tests {

pc::Bytes ShippedFile(const std::string& name);

// An empty folder that goes away with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  // Two copies would own one folder, and the first to go would remove it under the other.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::string& name, pc::ByteView bytes) const;
  void Write(const std::string& name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tests
