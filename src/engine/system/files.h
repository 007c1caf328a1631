#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

// No function here throws. A failure is its result, and LastFileError says why.
namespace engine {

// The folder for saves, settings and downloaded bundles. It exists, and has no trailing slash.
const std::string& DataDirectory();

// Whether `path` is a regular file.
bool FileExists(const std::string& path);
// The same, but a link to a regular file is not one.
bool IsPlainFile(const std::string& path);
// Whether anything stands at `path`: a file, a folder, a link or any other entry.
bool PathExists(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
// At most `most_bytes` of the file, from its start, with no more than that allocated.
std::optional<Bytes> ReadFile(const std::string& path, int64_t most_bytes = INT64_MAX);

// Replaces the file as a whole or not at all: a crash or a full disk leaves the old one. False
// also when the disk fails to keep the folder's new entry, which may then stand but is not sure.
bool WriteFile(const std::string& path, ByteView data);

// Writes `data` over the start of the file, which is created when missing; the rest of it stays
// as it was. It is written in place, so unlike WriteFile a crash may leave part of `data`
// unwritten. Only a plain file is written: a link, a pipe or a folder at `path` fails the write.
bool WriteFileStart(const std::string& path, ByteView data);

// A file built piece by piece beside `path`, which takes its place only when it is kept: the same
// safe write as WriteFile for what is too large to hold in memory. Dropped unkept, it leaves none.
class DraftFile {
 public:
  explicit DraftFile(std::string path);
  DraftFile(const DraftFile&) = delete;
  DraftFile& operator=(const DraftFile&) = delete;
  ~DraftFile();

  // Adds bytes at the end. False once anything has failed.
  bool Append(ByteView data);
  // Flushes what was written; false if that failed. The draft can then be read at `draft_path`.
  bool Flush();
  // Flushes and moves the draft over the file, and flushes the folder. False leaves the old file,
  // unless only the folder's flush failed.
  bool Keep();
  const std::string& draft_path() const { return draft_; }

 private:
  std::string path_;
  std::string draft_;
  int descriptor_ = -1;
  bool failed_ = false;
};
// Moves `from` over `to`, as durably as WriteFile. False when the folder's flush failed too,
// though not on a file system that cannot flush a folder at all.
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
bool MakeDirectories(const std::string& path);
// The names of the entries in `folder`, in no order; none if it cannot be read.
std::vector<std::string> FileNames(const std::string& folder);

const std::string& LastFileError();

}  // namespace engine
