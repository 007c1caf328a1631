#pragma once

// Elements of `sys_save`, the options and counters of the installation, in number order. A spare
// option is stored and has a range, but no screen offers it.
namespace cathedrion::sys {

constexpr int kRecordWritten = 0;  // 1 once the record has been written
constexpr int kMusicVolume = 2;    // 0 to 100
constexpr int kVibration = 3;
constexpr int kLastSlotRow = 4;
constexpr int kMessageSpeed = 6;  // 0 slow, 1 normal, 2 at once
constexpr int kFastWalk = 9;
constexpr int kInformation = 16;
constexpr int kAutoSaved = 17;
constexpr int kTouchPointerIds = 18;
constexpr int kMusicSuppressed = 20;
constexpr int kSpareOption31 = 21;
constexpr int kEffectsShown = 22;
constexpr int kScriptedMoveSpeed = 24;
constexpr int kDifficulty = 25;    // 0 beginner, 1 normal
constexpr int kEffectVolume = 26;  // 0 to 100
constexpr int kVoiceVolume = 27;
constexpr int kMoveKeyMode = 28;  // see move_key_mode
constexpr int kSpareOption6 = 29;
constexpr int kSpareOption7 = 30;
constexpr int kKeyCursor = 31;  // 1 while keys or a pad drive the game
constexpr int kReviewOpened = 32;
constexpr int kDataVersion = 33;  // four bytes: version code under which the data was verified
constexpr int kStartCounter = 37;
constexpr int kLanguage = 41;
constexpr int kPadSize = 42;  // 0 normal, 1 large, 2 small
constexpr int kBattleCameraLimit = 43;
constexpr int kHomeIconAlpha = 44;  // percent
constexpr int kShortBattles = 45;
constexpr int kTapEffect = 46;
constexpr int kShopHubIntroduced = 47;
constexpr int kHoldToWalk = 51;
constexpr int kSpareOption18 = 53;
constexpr int kSpareOption19 = 54;
constexpr int kSpareOption20 = 55;
constexpr int kSpareOption21 = 56;
constexpr int kSpareOption28 = 61;
constexpr int kTapStyle = 62;  // 0 normal, 1 simple
constexpr int kSpareOption22 = 63;
constexpr int kSpareOption23 = 64;
constexpr int kMiniMapSteps = 65;
constexpr int kSpareOption25 = 66;
constexpr int kSpareOption17 = 67;
constexpr int kBattleSelection = 88;  // 0 target first, 1 target while using a card
constexpr int kDate = 90;             // five two-byte values: year, month, day, hour, minute
constexpr int kDateHour = 96;
constexpr int kPadInUse = 101;
constexpr int kPadButtons = 102;      // seven button assignments
constexpr int kGachaRandom = 110;     // four four-byte words of random channel 1
constexpr int kReserved = 133;        // seven elements that nothing reads
constexpr int kCarriedItem = 140;     // a saved game has held the item that survives a new game
constexpr int kFieldIconAlpha = 141;  // percent
constexpr int kTickets = 142;         // masked
constexpr int kBattleSpeed = 144;
constexpr int kQuality = 145;  // 0 low, 1 middle, 2 high
constexpr int kWalkSpeed = 146;
constexpr int kSpareOption32 = 147;
constexpr int kShadowStyle = 177;
constexpr int kDailyResetDate = 194;  // five elements
constexpr int kAgreement = 199;       // 1 once the terms are agreed
constexpr int kPadOffsetX = 200;      // two bytes
constexpr int kPadOffsetY = 202;      // two bytes
constexpr int kSharePermissionAsked = 257;
constexpr int kStatusScreen = 258;
constexpr int kAutoBattleEffects = 259;
constexpr int kRouletteSpins = 260;  // left today
constexpr int kRouletteSetting = 261;
constexpr int kSpareOption33 = 263;
constexpr int kSpareOption34 = 264;
constexpr int kDailyBonus = 265;
constexpr int kMiniMapOn = 266;
constexpr int kCameraMode = 267;
constexpr int kBoostLevels = 268;     // + boost, 0 to 15
constexpr int kBoostValues = 284;     // + boost, 0 to 15
constexpr int kMiniMapOpacity = 300;  // 0 to 9
constexpr int kCardUseMode = 302;     // 0 swipe, 1 double tap
constexpr int kLastBoostValue = 303;  // boost 16
constexpr int kLastBoostLevel = 304;  // boost 16
constexpr int kAdCounters = 350;      // + trigger, six elements

}  // namespace cathedrion::sys
