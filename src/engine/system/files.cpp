/*
 * Reads, writes and replaces files through POSIX calls and std::filesystem, turning errors into a
 * false or empty result. Most failures pass through FailOn, which keeps the reason for
 * LastFileError. A whole-file write goes through DraftFile: the bytes go to a ".tmp" neighbour,
 * are flushed and closed, and the draft is renamed over the target before the folder is flushed.
 * That order keeps a half-written file from ever standing under the real name. WriteFileStart
 * instead works in place on the file itself.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A success does not clear this, so it is worth reading only straight after a failure.
std::string last_file_error;

// The default argument reads errno anew at each call, so call this before anything else can change
// errno. It returns false in every case, which lets callers write `return FailOn(path)`, or
// `!FailOn(path)` to set a failure flag.
bool FailOn(const std::string& path, std::error_code error = {errno, std::generic_category()}) {
  last_file_error = path + ": " + error.message();
  return false;
}

// Flushes when there is no runtime yet to ask, so early writes are as durable as later ones are by
// choice.
bool FlushesWrites() {
  const Runtime* runtime = RuntimeIfAny();
  return !runtime || runtime->settings.flush_writes;
}

// Owns one open descriptor and closes it at the end of the scope. Copying is barred because two
// owners would close the same number twice. After a failed open the number is negative and errno
// still holds the reason.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) close(number_);
  }

  bool is_open() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// The answers of a file system that cannot open or flush a folder at all, where a rename is as
// durable as it gets.
bool CannotFlushFolders(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EINVAL:
    case EROFS:
    case ENOSYS:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    // Where both names have the same value, a second case label for it would not compile.
    case EOPNOTSUPP:
#endif
      return true;
    default: return false;
  }
}

// False only when the disk failed to keep the rename; the new file may stand in place all the same.
bool FlushFolderOf(const std::string& path) {
  if (!FlushesWrites()) return true;
  const fs::path parent = fs::path(path).parent_path();
  // A bare name such as "save.dat" has no parent part, and its folder is the current one.
  const std::string name = parent.empty() ? "." : parent.string();
  const Descriptor folder(name, O_RDONLY | O_DIRECTORY);
  // True if folders cannot be flushed here at all; otherwise FailOn records the error and makes
  // the result false.
  if (!folder.is_open()) return CannotFlushFolders(errno) || FailOn(name);
  while (fsync(folder.number()) != 0) {
    if (errno != EINTR) return CannotFlushFolders(errno) || FailOn(name);
  }
  return true;
}

}  // namespace

const std::string& DataDirectory() { return TheRuntime().settings.data_directory; }

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// symlink_status looks at the link itself, where FileExists follows it to its target.
bool IsPlainFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

bool PathExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::optional<int64_t> FileSize(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (!error) return static_cast<int64_t>(size);
  FailOn(path, error);
  return std::nullopt;
}

std::optional<Bytes> ReadFile(const std::string& path, int64_t most_bytes) {
  const std::optional<int64_t> size = FileSize(path);
  if (!size) return std::nullopt;

  const Descriptor file(path, O_RDONLY);
  // The size is fixed before reading: a file of 100 bytes with most_bytes 40 gives a buffer of 40,
  // and bytes added to the file later are left out.
  Bytes data(std::clamp<int64_t>(*size, 0, most_bytes));
  size_t filled = 0;
  bool readable = file.is_open();
  while (readable && filled < data.size()) {
    const ssize_t count = read(file.number(), data.data() + filled, data.size() - filled);
    // The file ended sooner than its size said. Cutting the buffer to what was read also ends the
    // loop.
    if (count == 0) data.resize(filled);
    if (count > 0) filled += count;
    readable = count >= 0 || errno == EINTR;
  }
  if (readable) return data;
  FailOn(path);
  return std::nullopt;
}

bool WriteFile(const std::string& path, ByteView data) {
  DraftFile draft(path);
  return draft.Append(data) && draft.Keep();
}

bool WriteFileStart(const std::string& path, ByteView data) {
  // Must be asked before the open, which creates the file. Only a new file adds an entry to the
  // folder, so only then is the folder flushed at the end.
  const bool is_new = !PathExists(path);
  // A pipe opens at once, and then fails as anything but a plain file does.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  if (!file.is_open()) return FailOn(path);
  struct stat facts {};
  if (fstat(file.number(), &facts) != 0) return FailOn(path);
  if (!S_ISREG(facts.st_mode))
    return FailOn(path, std::make_error_code(std::errc::invalid_argument));
  // One pwrite may take only part of the data, so the view and the offset move on together. A
  // result of zero counts as an error, or the loop could spin forever.
  for (off_t offset = 0; !data.empty();) {
    const ssize_t written = pwrite(file.number(), data.data(), data.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return FailOn(path);
    if (written == 0) return FailOn(path, std::make_error_code(std::errc::io_error));
    data = data.subspan(written);
    offset += written;
  }
  if (FlushesWrites() && fsync(file.number()) != 0) return FailOn(path);
  return !is_new || FlushFolderOf(path);
}

// Whatever stands at the draft's name is left over from a write that did not end; a folder there
// is not removed, and fails the write. The draft is always a new file, so neither a pipe nor a
// link there can hold up the write or lead it elsewhere.
DraftFile::DraftFile(std::string path) : path_(std::move(path)), draft_(path_ + ".tmp") {
  unlink(draft_.c_str());
  descriptor_ = open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  failed_ = descriptor_ < 0 && !FailOn(draft_);
}

// After a successful Keep the descriptor is -1 and the draft's name is empty, so nothing happens
// here. In other cases the leftover draft is removed.
DraftFile::~DraftFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!draft_.empty()) unlink(draft_.c_str());
}

// An interrupted write leaves `data` as it was and is tried again. Once failed_ is set, later
// calls write nothing and return false.
bool DraftFile::Append(ByteView data) {
  while (!failed_ && !data.empty()) {
    const ssize_t written = write(descriptor_, data.data(), data.size());
    if (written < 0 && errno != EINTR) failed_ = !FailOn(draft_);
    if (written > 0) data = data.subspan(written);
  }
  return !failed_;
}

bool DraftFile::Flush() {
  if (!failed_ && FlushesWrites() && fsync(descriptor_) != 0) failed_ = !FailOn(draft_);
  return !failed_;
}

// The data is flushed before the rename, so the new name cannot reach the disk ahead of its
// contents. The descriptor is given up before close, even if that fails, so the destructor does
// not close it again. Nothing can be appended afterwards.
bool DraftFile::Keep() {
  if (!Flush()) return false;
  const int descriptor = std::exchange(descriptor_, -1);
  failed_ = close(descriptor) != 0 ? !FailOn(draft_) : !RenameFile(draft_, path_);
  if (!failed_) draft_.clear();
  return !failed_;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return FailOn(to);
  return FlushFolderOf(to);
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || FailOn(path); }

bool MakeDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error || FailOn(path, error);
}

// The error_code forms of the constructor and of increment keep the loop from throwing.
// LastFileError is not set here.
std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    names.push_back(entry->path().filename().string());
  return names;
}

const std::string& LastFileError() { return last_file_error; }

}  // namespace engine
