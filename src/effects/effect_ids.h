/*
 * Names the effect numbers that choose a template, as plain `int` constants that fit wherever an
 * effect number is asked for. The number is part of the template's name, so `kPoison` means
 * "efe/ef10", and changing a value brings up another effect. The list rises by number, and no
 * number has two names.
 */
#pragma once

namespace cathedrion {

// Effect numbers: the templates "efe/ef" + number.
namespace fx {
// The one number below 0, so a test such as `> 0` for a valid effect would drop it.
constexpr int kRandomRevival = -4269;
constexpr int kEnemyFalls = 6;
constexpr int kPoison = 10;
constexpr int kCapture = 11;
// For strength and speed alike, the number for up is the one for down plus 2.
constexpr int kStrengthDown = 12;
constexpr int kSpeedDown = 13;
constexpr int kStrengthUp = 14;
constexpr int kSpeedUp = 15;
constexpr int kResistance = 17;
constexpr int kPlainDrain = 80;
constexpr int kResistedCaption = 84;
constexpr int kNoEffectCaption = 87;
constexpr int kBlow = 250;
// The two sides list these in opposite order: evading is 437 and 440, reflecting 438 and 439, so
// no single offset leads from one side to the other.
constexpr int kPartyEvades = 437;
constexpr int kPartyReflects = 438;
constexpr int kEnemyReflects = 439;
constexpr int kEnemyEvades = 440;
constexpr int kDelay = 472;
constexpr int kHaste = 473;
constexpr int kActAgain = 474;
constexpr int kFlinch = 475;
constexpr int kTargetMarker = 486;  // lasts until it is destroyed
constexpr int kPartyHeal = 489;
constexpr int kAppear = 490;
constexpr int kRichChestGlow = 491;
constexpr int kChestGlow = 498;
constexpr int kGrandFall = 708;
constexpr int kGainSparkle = 732;
constexpr int kVictory = 733;
constexpr int kStrongEnemyVictory = 734;
constexpr int kBossVictory = 735;
constexpr int kLabyrinthCleared = 736;
constexpr int kBattleStart = 737;
constexpr int kCardVanishes = 739;
constexpr int kRareSquare = 740;
constexpr int kBossWarning = 741;
constexpr int kLastBossWarning = 742;
constexpr int kReshuffle = 746;
constexpr int kManaGained = 748;
constexpr int kManaSpent = 749;
constexpr int kGambleWon = 752;
constexpr int kGambleLost = 753;
constexpr int kBind = 754;
constexpr int kHandLock = 755;
constexpr int kFloorCleared = 757;
constexpr int kDeathTicket = 760;
constexpr int kManaRefill = 761;
constexpr int kTimeLimitWarning = 763;
constexpr int kRevival = 787;
constexpr int kEnemyShield = 801;
constexpr int kShieldBreaks = 802;
constexpr int kStepForward = 803;
constexpr int kStepBack = 804;
constexpr int kGrowth = 805;
constexpr int kGoldFound = 808;
constexpr int kMaxHpGained = 811;
constexpr int kSpeedGained = 812;
constexpr int kExperienceGained = 813;
constexpr int kSpGained = 814;
constexpr int kPartyShield = 815;
constexpr int kEnemiesGrow = 819;
// The effects named for a start run from 820 to 825 without a gap.
constexpr int kStartShield = 820;
constexpr int kStartLastingShield = 821;
constexpr int kStartShieldEachTurn = 822;
constexpr int kStartReflection = 823;
constexpr int kStartResistance = 824;
constexpr int kStartPoisonHeals = 825;
constexpr int kHeal = 926;
constexpr int kLightHit = 927;
constexpr int kSolidHit = 928;
constexpr int kHeavyHit = 929;
constexpr int kBurn = 930;
constexpr int kExplosion = 931;
constexpr int kEventDamage = 933;
constexpr int kCure = 934;
// The amounts rise with the numbers, but 994 is left out, so the last cannot be reached by
// counting up in ones.
constexpr int kFewCoins = 990;
constexpr int kSomeCoins = 991;
constexpr int kManyCoins = 992;
constexpr int kCoinHeap = 993;
constexpr int kCoinFlood = 995;
constexpr int kFloorBannerText = 1050;
constexpr int kFloorBanner = 1052;
constexpr int kJackpotHits = 4294;
constexpr int kBellOfTheEnd = 4932;
constexpr int kJackpot = 4945;
}  // namespace fx

}  // namespace cathedrion
