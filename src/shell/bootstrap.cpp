#include "shell/bootstrap.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/audio.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/main_component.h"
#include "shell/vocabulary/save_values.h"

namespace cathedrion {
namespace {

constexpr int kJapaneseLanguage = 0;
constexpr int kOtherLanguage = 1;
constexpr int kFixedLanguage = 2;

std::string SettingPath(std::string_view file) {
  return engine::DataDirectory() + "/" + std::string(file);
}

// A setting is the first byte of its file; whatever follows is not the game's, and is left alone.
int ReadSetting(std::string_view file) {
  const auto bytes = engine::ReadFile(SettingPath(file), 1);
  return bytes && !bytes->empty() ? bytes->front() : CHK_GSYS::kNoSetting;
}

// Before the game object stands, the marker alone keeps it for the player to be told.
bool SetAsideSetting(const std::string& path) {
  if (Wk.game_system) return SetAsideDamagedFile(*Wk.game_system, path);
  return SetAsideFile(path).has_value();
}

void KeepUnwritten(const std::string& path) {
  if (Wk.game_system) {
    Wk.game_system->unwritten_records.push_back(path);
  } else {
    Wk.unwritten_settings.push_back(path);
  }
}

// Only the first byte is written, in place. Whatever stands in the file's place that is not a
// plain file is set aside as a damaged record is: a folder would hold the setting off for good,
// and a link would lead the write into a file that is not the game's.
void WriteSetting(std::string_view file, int value) {
  if (ReadSetting(file) == value) return;
  const std::string path = SettingPath(file);
  if (engine::PathExists(path) && !engine::IsPlainFile(path) && !SetAsideSetting(path))
    return KeepUnwritten(path);
  if (!engine::WriteFileStart(path, engine::Bytes{static_cast<uint8_t>(value)})) {
    engine::LogError(path + " is not written: " + engine::LastFileError());
    KeepUnwritten(path);
  }
}

}  // namespace

void StartGame() {
  Wk = {};
  DisableAnalytics::OnRuntimeMethodLoad();
  BuildScene();
  engine::FindObject("MainCamera")->Add<CHK_GSYS>();
}

void BuildScene() {
  engine::SceneObject* main_camera = engine::CreateObject("MainCamera");
  main_camera->Add<engine::Camera>()->depth = -1;
  main_camera->Add<engine::AudioSource>();
  engine::CreateObject("SEObject", &main_camera->transform())->Add<engine::AudioSource>();

  for (const char* name : {"camera 1", "camera 2"})
    engine::CreateObject(name)->Add<engine::Camera>();
  engine::CreateObject("Directional light")->Add<engine::Light>();
  for (const char* name : {"Particle", "Particle2", "EventSystem", "centerObj", "camPos"})
    engine::CreateObject(name);

  // After every layer camera, and sees nothing but its own black.
  constexpr float kOverEveryCamera = 1000;
  engine::SceneObject* veil = engine::CreateObject("clear");
  auto* cover = veil->Add<engine::Camera>();
  cover->depth = kOverEveryCamera;
  cover->culling_mask = 0;
  cover->background = engine::kBlack;
  cover->SetEnabled(false);
  veil->Add<clear>();
}

int CHK_GSYS::getQuality() { return ReadSetting(kQualitySettingFile); }

void CHK_GSYS::setQuality(int mode) {
  Wk.qualityLevel = mode == quality::kHigh     ? quality_level::kHigh
                    : mode == quality::kMiddle ? quality_level::kStandard
                                               : quality_level::kSpeed;
  WriteSetting(kQualitySettingFile, Wk.qualityLevel);
}

int CHK_GSYS::getLanguage() { return ReadSetting(kLanguageSettingFile); }

void CHK_GSYS::setLanguage(int mode, int deb_out) {
  if (deb_out != 0 && getLanguage() == kFixedLanguage) return;
  WriteSetting(kLanguageSettingFile, mode);
}

bool CHK_GSYS::IsIPhoneWideType() { return Wk.iphone_wide; }

void CHK_GSYS::ScreenResolutionReset() {
  const bool reduced = Wk.qualityLevel == quality_level::kSpeed;
  if (reduced == (Wk.setResolutionMode != 0)) return;
  const int fifteenths = reduced ? 10 : 15;
  engine::SetResolution(
      {Wk.defScreenWidth * fifteenths / 15, Wk.defScreenHeight * fifteenths / 15});
  Wk.setResolutionMode = reduced;
}

void CHK_GSYS::OnCreate() {
  const engine::Size display = engine::Resolution();
  Wk.defScreenWidth = display.width;
  Wk.defScreenHeight = display.height;
  Wk.setResolutionMode = 0;
  Wk.qualityLevel = getQuality();
  ScreenResolutionReset();
}

void CHK_GSYS::OnStart() {
  if (getLanguage() == kNoSetting)
    setLanguage(engine::Device().language_is_japanese ? kJapaneseLanguage : kOtherLanguage, 0);
  engine::FindObject("MainCamera")->Add<GSYS>();
  SetEnabled(false);
  if (auto* camera = object().Get<engine::Camera>()) camera->background = engine::kBlack;
}

}  // namespace cathedrion
