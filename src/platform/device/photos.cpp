/*
 * Stores pictures as PNG files in one folder and finds them again by name. Both kinds of storage
 * share the path building, listing and writing; the album kind differs in how it completes a save
 * and in what it shares a picture by. Saves are tasks that write at once and finish a frame later.
 */
#include "platform/device/photos.h"

#include <algorithm>
#include <filesystem>

#include "engine/graphics/texture.h"
#include "engine/system/device.h"
#include "engine/system/files.h"

namespace cathedrion {

engine::Task PhotoRepository::Save(engine::TexturePtr texture, std::string name) {
  // A failed write ends the task quietly, and the media scanner is not told of a file that is
  // missing.
  if (!WritePng(*texture, PathOf(name))) co_return;
  co_await engine::NextFrame{};
  if (engine::Device().platform == "Android")
    engine::CallPlugin("android.media.MediaScannerConnection", "scanFile",
                       {PathOf(name), "image/png"});
}

std::optional<engine::Bytes> PhotoRepository::Find(const std::string& name) const {
  return engine::ReadFile(PathOf(name));
}

std::vector<std::string> PhotoRepository::FindAll() const {
  std::vector<std::string> names;
  std::error_code error;
  // The error-code forms keep a missing or unreadable folder from throwing; such a folder gives an
  // empty list, even if the failure comes partway through.
  for (std::filesystem::directory_iterator entry(folderName, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".png") names.push_back(entry->path().stem().string());
  }
  if (error) return {};
  std::ranges::sort(names);  // a name ends in the time at which it was taken
  return names;
}

void PhotoRepository::Delete(const std::string& name) { engine::RemoveFile(PathOf(name)); }

bool PhotoRepository::WritePng(engine::Texture& texture, const std::string& path) const {
  return engine::MakeDirectories(folderName) &&
         engine::WriteFile(path, engine::EncodePng(texture.Pixels()));
}

Android10PhotoRepository::Android10PhotoRepository(const std::string& album)
    : PhotoRepository(engine::DataDirectory() + "/DCIM/" + album) {}

engine::Task Android10PhotoRepository::Save(engine::TexturePtr texture, std::string name) {
  // The picture gets its final name only once it is wholly written. Until then "a.png.pending" has
  // the extension ".pending", so `FindAll` passes over it.
  const std::string pending = PathOf(name) + ".pending";
  if (!WritePng(*texture, pending)) co_return;
  co_await engine::NextFrame{};
  engine::RenameFile(pending, PathOf(name));
}

std::optional<std::string> Android10PhotoRepository::GetImageUri(const std::string& name) const {
  if (!engine::FileExists(PathOf(name))) return std::nullopt;
  return "file://" + PathOf(name);
}

}  // namespace cathedrion
