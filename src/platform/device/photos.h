#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/fwd.h"
#include "engine/scene/task.h"

namespace cathedrion {

// Where screenshots are kept, by names without an extension.
class IPhotoRepository {
 public:
  virtual ~IPhotoRepository() = default;

  // Stores a picture as PNG.
  virtual engine::Task Save(engine::TexturePtr texture, std::string name) = 0;
  // That PNG, or nothing.
  virtual std::optional<engine::Bytes> Find(const std::string& name) const = 0;
  // Every name, oldest first.
  virtual std::vector<std::string> FindAll() const = 0;
  virtual void Delete(const std::string& name) = 0;
  // What a picture is shared by: a path, or its name.
  virtual std::string GetFilePath(const std::string& name) const = 0;
};

// Files in a folder.
class PhotoRepository : public IPhotoRepository {
 public:
  explicit PhotoRepository(std::string folder) : folderName(std::move(folder)) {}

  engine::Task Save(engine::TexturePtr texture, std::string name) override;
  std::optional<engine::Bytes> Find(const std::string& name) const override;
  std::vector<std::string> FindAll() const override;
  void Delete(const std::string& name) override;
  std::string GetFilePath(const std::string& name) const override { return PathOf(name); }

 protected:
  std::string PathOf(const std::string& name) const { return folderName + "/" + name + ".png"; }
  bool WritePng(engine::Texture& texture, const std::string& path) const;

 private:
  std::string folderName;
};

// An album of the device's media store. The data folder's "DCIM" stands in for that store.
class Android10PhotoRepository : public PhotoRepository {
 public:
  explicit Android10PhotoRepository(const std::string& album);

  engine::Task Save(engine::TexturePtr texture, std::string name) override;
  std::string GetFilePath(const std::string& name) const override { return name; }
  // The address of a picture, or nothing.
  std::optional<std::string> GetImageUri(const std::string& name) const;
};

}  // namespace cathedrion
