/*
 * Captures the screen in a task spread over several frames, stores the picture in the repository
 * chosen for the device, and keeps a list of the stored names. `nowCaptureFlag` admits one capture
 * at a time, and `onCaptureFlag` with its frame count announces the result. Going back to the
 * title withdraws that announcement but does not stop the storing. `Create` sets the repository
 * before anything can use it, so a component added in another way has none.
 */
#include "platform/device/screenshots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/text.h"
#include "engine/graphics/texture.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "platform/device/permissions.h"

namespace cathedrion {
namespace {

constexpr int kCaptureNoticeFrames = 60;

std::unique_ptr<IPhotoRepository> RepositoryForDevice(const std::string& album) {
  if (engine::Device().platform != "Android")
    return std::make_unique<PhotoRepository>(engine::DataDirectory());
  if (RuntimePermissionHelper::IsAndroid10())
    return std::make_unique<Android10PhotoRepository>(album);
  return std::make_unique<PhotoRepository>("storage/emulated/0/DCIM/" + album);
}

// Every field has a fixed width, so names with the same prefix sort by time: 5 March 2024,
// 07:08:09.012 gives "20240305070809012".
std::string TimeStamp() {
  const engine::DateTime now = engine::LocalNow();
  return engine::Format("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6:D3}", now.year, now.month, now.day,
                        now.hour, now.minute, now.second, now.millisecond);
}

// The sRGB curve on one channel. Level 1 becomes 13 and 128 becomes 188, while 0 stays 0; it is
// the one level low enough for the straight part.
uint8_t ToGamma(uint8_t level) {
  const float linear = static_cast<float>(level) / 255;
  const float gamma =
      linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
  return static_cast<uint8_t>(std::lround(gamma * 255));
}

}  // namespace

ScreenShotManager* ScreenShotManager::Create(const std::string& projectName) {
  auto* manager = engine::CreateObject("ScreenShotManager")->Add<ScreenShotManager>();
  manager->folderName = projectName;
  manager->repository = RepositoryForDevice(projectName);
  manager->LoadScreenShot();
  return manager;
}

void ScreenShotManager::LoadScreenShot() {
  fileNameList = repository->FindAll();
  share_offset = static_cast<int>(fileNameList.size());
}

// Only a lower count has an effect: with five names listed, finding three reads the list again,
// finding five or more leaves it. Without both permissions nothing is compared. The flag stays set
// until other code clears it.
void ScreenShotManager::ResumeCheck() {
  const bool permitted = RuntimePermissionHelper::HasPermission(kWriteStorage) &&
                         RuntimePermissionHelper::HasPermission(kReadStorage);
  if (!permitted || repository->FindAll().size() >= fileNameList.size()) return;
  LoadScreenShot();
  share_resume_changed = true;
}

// Removes the file alone; the list still holds the name until it is read again.
void ScreenShotManager::Delete(const std::string& name) { repository->Delete(name); }

void ScreenShotManager::Delete(int offset) {
  // Works from the end, so the remaining indexes stay valid. With five entries, offset 2 deletes
  // entries 4, 3 and 2; a negative offset counts as 0 and deletes all.
  for (; std::ssize(fileNameList) > std::max(offset, 0); fileNameList.pop_back())
    Delete(fileNameList.back());
}

void ScreenShotManager::OnTitleBack() {
  onCaptureFlag = false;
  // A capture under way reads this after its last wait; the other two lines withdraw a notice that
  // is already up.
  title_back_flag = true;
  captureFinishCount = 0;
}

engine::TexturePtr ScreenShotManager::ReadTexture(const std::string& name) const {
  const auto png = repository->Find(name);
  return png ? engine::Texture::Decode(*png) : nullptr;
}

std::optional<std::string> ScreenShotManager::GetImageUri(const std::string& name) const {
  // Only the album storage has addresses, so a plain folder gives nothing.
  const auto* store = dynamic_cast<const Android10PhotoRepository*>(repository.get());
  return store ? store->GetImageUri(name) : std::nullopt;
}

engine::TexturePtr ScreenShotManager::CaptureScreen() {
  return engine::Texture::FromImage(engine::CaptureScreen());
}

void ScreenShotManager::LinerToGammaSpace(engine::Texture& texture) {
  constexpr size_t kAlpha = 3;
  engine::Image image = texture.Pixels();
  for (size_t index = 0; index < image.rgba.size(); ++index) {
    // Every fourth byte is alpha, which is not gamma encoded and must stay as it is.
    if (index % 4 != kAlpha) image.rgba[index] = ToGamma(image.rgba[index]);
  }
  texture.Write(0, 0, image);
}

engine::Task ScreenShotManager::OnScreenShotCore() {
  if (nowCaptureFlag) co_return;
  // Forgets an earlier return to the title, which would otherwise silence this capture as well.
  title_back_flag = false;
  nowCaptureFlag = true;
  co_await engine::NextFrame{};  // for the touch sparkles to go
  co_await engine::NextFrame{};  // for that frame to be drawn

  const std::string name = folderName + TimeStamp();
  // Captured before the activity indicator starts, so that the indicator is not in the picture.
  engine::TexturePtr picture = CaptureScreen();
  engine::StartActivityIndicator(engine::Device().platform == "Android");
  co_await repository->Save(std::move(picture), name);
  fileNameList = repository->FindAll();
  engine::StopActivityIndicator();
  // `nowCaptureFlag` is still set during this second, so further requests are refused until it has
  // passed.
  co_await engine::WaitSeconds(1);

  // Cleared ahead of the title check; otherwise a capture cut short by the title would block all
  // later ones.
  nowCaptureFlag = false;
  if (title_back_flag) co_return;
  captureFinishCount = kCaptureNoticeFrames;
  onCaptureFlag = true;
}

}  // namespace cathedrion
