#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace cathedrion {

// The settings files of the data folder, one byte each.
inline constexpr std::string_view kQualitySettingFile = "Quality";
inline constexpr std::string_view kLanguageSettingFile = "language";

// The game's entry point: builds the first scene, whose bootstrap component does the rest over the
// engine's next steps.
void StartGame();

// Creates the objects that the game finds by name.
void BuildScene();

// Applies the settings files, adds the main component and switches itself off.
class CHK_GSYS : public engine::Component {
 public:
  static constexpr int kNoSetting = 99;  // what a missing settings file reads as

  // The quality_level in the quality file.
  static int getQuality();

  // Stores the level that belongs to a value of sys::kQuality, and makes it the current one.
  static void setQuality(int mode);

  // The language file: 0 Japanese, 1 any other.
  static int getLanguage();

  // Writes it; with `deb_out`, a language that was fixed for testing is kept.
  static void setLanguage(int mode, int deb_out);

  // Whether the device is a wide phone, which the news pop-up is scaled for.
  static bool IsIPhoneWideType();

  // Applies the current quality level to the resolution.
  static void ScreenResolutionReset();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace cathedrion
