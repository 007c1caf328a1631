#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

// No function here throws. A failure is its result, and LastFileError says why.
namespace engine {

// The folder for saves, settings and downloaded bundles. It exists, and has no trailing slash.
const std::string& DataDirectory();

bool FileExists(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
std::optional<Bytes> ReadFile(const std::string& path);

// Replaces the file as a whole or not at all: a crash or a full disk leaves the old one.
bool WriteFile(const std::string& path, ByteView data);
// Moves `from` over `to`, as durably as WriteFile.
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
bool MakeDirectories(const std::string& path);

const std::string& LastFileError();

}  // namespace engine
