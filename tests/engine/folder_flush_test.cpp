// A folder whose flush fails. The engine's calls of fsync come here, and fail for a folder with the
// answer that a test sets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/system/files.h"
#include "playtest/temporary_folder.h"

namespace {

std::atomic<int> folder_flush_error = 0;

}  // namespace

extern "C" int fsync(int descriptor) {
  struct stat status {};
  const int error = folder_flush_error.load();
  if (error != 0 && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = error;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace engine {
namespace {

// A file system that cannot flush a folder at all says so, and the rename stands; an error of the
// disk is a failed write.
TEST(FolderFlushTest, OnlyAFolderThatCannotBeFlushedHereIsPassedOver) {
  const playtest::TemporaryFolder folder;
  const std::string path = folder.path() + "/record";
  for (const auto& [error, succeeds] : {std::pair{EINVAL, true}, {ENOTSUP, true}, {EIO, false}}) {
    folder_flush_error = error;
    const bool written = WriteFile(path, AsBytes("new"));
    folder_flush_error = 0;
    EXPECT_EQ(written, succeeds) << std::strerror(error);
    if (!succeeds) {
      EXPECT_NE(LastFileError().find(std::strerror(error)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace engine
