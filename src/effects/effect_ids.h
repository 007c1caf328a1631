#pragma once

namespace cathedrion {

// Effect numbers: the templates "efe/ef" + number.
namespace fx {
constexpr int kStrengthDown = 12;
constexpr int kSpeedDown = 13;
constexpr int kStrengthUp = 14;
constexpr int kSpeedUp = 15;
constexpr int kPlainDrain = 80;
constexpr int kBlow = 250;
constexpr int kPartyEvades = 437;
constexpr int kPartyReflects = 438;
constexpr int kEnemyReflects = 439;
constexpr int kEnemyEvades = 440;
constexpr int kHaste = 473;
constexpr int kManaGained = 748;
constexpr int kManaSpent = 749;
constexpr int kGambleWon = 752;
constexpr int kGambleLost = 753;
constexpr int kHeal = 926;
constexpr int kExplosion = 931;
constexpr int kJackpotHits = 4294;
constexpr int kJackpot = 4945;
}  // namespace fx

}  // namespace cathedrion
