#pragma once

#include <cstdint>

namespace cathedrion {

// The game phase: which step the phase machine runs. A value that is not named runs no step.
enum class Phase : int32_t {
  kRecordStartUp = 0,
  kVersion = 2,
  kStartCount = 3,
  kTitleSetUp = 5,
  kTitleEntry = 6,
  kTitle = 7,
  kStartScreen = 9,
  kMapChange = 11,
  kMapLoading = 12,
  kField = 13,
  kHelpOpen = 14,
  kOptionsOpen = 17,
  kHelp = 18,
  kOptions = 19,
  kLoadOpen = 20,
  kLoad = 21,
  kSaveOpen = 24,
  kSave = 25,
  kBattleInit = 32,
  kBattleInitImages = 33,
  kBattle = 34,
  kBattleEnd = 37,
  kGameOverInit = 38,
  kGameOver = 39,
  kWarpMenuOpen = 40,
  kWarpMenu = 41,
  kEnding = 43,
  kStoryClear = 44,
  kBattleEndInit = 47,
  kBattleRetry = 49,
  kBattleInitData = 52,
  kStorySettings = 57,
  kControllerOpen = 58,  // nothing enters it
  kController = 59,
  kExternalDataOpen = 60,
  kExternalData = 61,
  kBattleReturn = 71,
  kBattleInitQuality = 75,
  kBattleMakeParty = 76,
  kBattleMakeEnemies = 77,
  kBattleInitData2 = 78,
  kReviewOpen = 80,
  kReview = 81,
  kRouletteOpen = 88,
  kRoulette = 89,
  kSocialPageOpen = 100,
  kSocialPage = 102,
  kSupportMailOpen = 106,
  kSupportMail = 107,
  kAgreementOpen = 112,
  kAgreement = 113,
};

// Sub-states of Phase::kRecordStartUp (below 22) and Phase::kExternalData.
enum class StartStep : int32_t {
  kOpenRecords = 0,
  kMarkRecord = 1,
  kRecordsReady = 2,
  kReadRecords = 3,
  kReopenRecords = 20,
  kReset = 22,
  kFind = 23,
  kBothStorages = 24,
  kVerify = 25,
  kDownloadPrompt = 26,
  kDamaged = 27,
  kDownloading = 28,
  kCancelled = 29,
  kError = 30,
  kFinished = 31,
  kVersionCheck = 32,
  kFade = 33,
  kLeave = 34,  // only as the step after a fade
};

// Steps of Phase::kEnding.
enum class EndingStep : int32_t {
  kStart = 0,
  kFadeIn = 5,
  kScroll = 6,
  kFadeOut = 7,
  kBackToField = 8
};

// State of the dialog that the back key opens.
enum class QuitDialog : uint8_t { kClosed, kRequested, kOpening, kShown, kClosing, kLeaving };

// Resumable tasks that the game object can ask the main component for (`coroutine_make_flg`).
namespace task_request {
constexpr int8_t kNone = 0;
constexpr int8_t kMapResources = 1;
constexpr int8_t kMapResourcesWithoutImages = 2;
constexpr int8_t kDataDownload = 3;
constexpr int8_t kDataCheck = 4;
constexpr int8_t kVersionDownload = 5;
}  // namespace task_request

// Progress of the map-resource task (`coroutine_pha`).
namespace task_progress {
constexpr int8_t kFinished = 0;
constexpr int8_t kMapChange = 1;
constexpr int8_t kAfterMapChange = 2;
}  // namespace task_progress

// Bits of `SHARED_DATA::sys_window_flg`.
namespace sys_window {
constexpr int kMessage = 0x001;  // a message window is drawn
constexpr int kStartUp = 0x002;
constexpr int kTitleSetUp = 0x004;
constexpr int kField = 0x010;
constexpr int kBusy = 0x020;  // loading, or in a battle
constexpr int kScriptLock = 0x100;
}  // namespace sys_window

// Rows of `GDAT::sftKeyTbl`: the labels of the two soft keys.
namespace soft_key_label {
constexpr int kNoRequest = -1;
constexpr int kEmpty = 0;
constexpr int kMenu = 1;
constexpr int kBack = 2;
constexpr int kCancel = 3;
constexpr int kMap = 4;
constexpr int kBack2 = 5;
constexpr int kTitle = 6;
constexpr int kUseAll = 7;
constexpr int kUseOne = 8;
constexpr int kSkip = 9;
constexpr int kNext = 10;
constexpr int kSave = 11;
constexpr int kHistory = 12;
}  // namespace soft_key_label

}  // namespace cathedrion
