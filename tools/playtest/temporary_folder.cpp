/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace playtest {

TemporaryFolder::TemporaryFolder()
    : path_((std::filesystem::temp_directory_path() / "cathedrion-XXXXXX").string()) {
  // mkdtemp overwrites the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
