#pragma once

// Option numbers: rows of the option tables. `GDAT::sys_sav_tbl` names the element of `sys_save`
// that holds each.
namespace cathedrion::option {

constexpr int kResetVolumes = 0;  // a command
constexpr int kMusicVolume = 1;
constexpr int kEffectVolume = 2;
constexpr int kVoiceVolume = 3;
constexpr int kMoveKeyMode = 4;
constexpr int kPadPosition = 5;  // a command
constexpr int kVibration = 8;
constexpr int kLanguage = 10;
constexpr int kDifficulty = 11;
constexpr int kEffectsShown = 13;
constexpr int kTapEffect = 15;
constexpr int kMiniMapSteps = 24;
constexpr int kMessageSpeed = 26;
constexpr int kBattleSelection = 27;
constexpr int kQuality = 30;
constexpr int kCameraMode = 35;
constexpr int kAutoBattleEffects = 36;
constexpr int kMiniMapOpacity = 37;
constexpr int kCardUseMode = 38;
constexpr int kCount = 39;

}  // namespace cathedrion::option
