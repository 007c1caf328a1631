#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/device/photos.h"

namespace cathedrion {

// Takes screenshots, one at a time, and keeps the list of those stored.
class ScreenShotManager : public engine::Component {
 public:
  // Makes one on an object of its own, with the storage that suits the device.
  static ScreenShotManager* Create(const std::string& projectName);

  // The names of the stored screenshots.
  const std::vector<std::string>& Path() const { return fileNameList; }
  // Reads that list afresh.
  void LoadScreenShot();
  // Does so if screenshots were deleted while the program was in the background.
  void ResumeCheck();
  // Delete one, those from a place in the list on, and all.
  void Delete(const std::string& name);
  void Delete(int offset);
  void AllDelete() { Delete(0); }

  // Starts taking and storing a screenshot, unless one is under way.
  void OnScreenShot() { StartTask(OnScreenShotCore()); }
  // Keeps the one under way from being announced.
  void OnTitleBack();

  // A stored screenshot, or null.
  engine::TexturePtr ReadTexture(const std::string& name) const;
  // Its address in the media store, where there is one.
  std::optional<std::string> GetImageUri(const std::string& name) const;
  // What entry `index` of the list is shared by.
  std::string GetPath(int index) const { return repository->GetFilePath(fileNameList[index]); }

  // The screen as a texture.
  static engine::TexturePtr CaptureScreen();
  // Whether the renderer works in linear colour: this one does not.
  static constexpr bool CheckColorSpace() { return false; }
  // Converts a picture of such a renderer for storing.
  static void LinerToGammaSpace(engine::Texture& texture);

  int share_offset = 0;               // screenshots found when the list was last read
  bool share_resume_changed = false;  // `ResumeCheck` found fewer
  bool nowCaptureFlag = false;        // one is being taken
  bool onCaptureFlag = false;         // one has been taken
  int captureFinishCount = 0;         // frames for which to say so

 private:
  engine::Task OnScreenShotCore();

  bool title_back_flag = false;
  std::string folderName;
  std::unique_ptr<IPhotoRepository> repository;
  std::vector<std::string> fileNameList;
};

}  // namespace cathedrion
