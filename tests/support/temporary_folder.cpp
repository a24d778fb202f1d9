/*
 * Makes a uniquely named folder under the system's temporary one, fills it with files for a test
 * and removes it at the end. It also reads the shipped files.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/scripted_pc.h"
#include "tools/support/tool.h"

namespace tests {

pc::Bytes ShippedFile(const std::string& name) { return tools::ReadFile(Collection() / name); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ilvotek-XXXXXX";
  // `mkdtemp` writes the unique name over the six X's, so `pattern` holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error{"cannot make " + pattern};
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  // The overload with an error code does not throw on a failed removal, as a destructor must not.
  std::filesystem::remove_all(path_, error);
}

void TemporaryFolder::Write(const std::string& name, pc::ByteView bytes) const {
  Write(name, std::string{bytes.begin(), bytes.end()});
}

void TemporaryFolder::Write(const std::string& name, std::string_view text) const {
  // Binary mode keeps line ends as given, and the stream closes with the statement, so the file
  // can be read at once.
  std::ofstream{path_ / name, std::ios::binary} << text;
}

}  // namespace tests
