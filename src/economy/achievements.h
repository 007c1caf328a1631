#pragma once

// The play counters and the hundred achievements.
namespace cathedrion {

struct gameSystem;

// Achievement numbers: rows of `jisseki_data_tbl`.
namespace mission {
constexpr int kFirstKarmaClear = 11;
constexpr int kTowerFloor5 = 21;
constexpr int kTowerFloor7 = 24;
constexpr int kTowerFloor9 = 26;
constexpr int kFirstClears = 28;
constexpr int kFormationChanges = 34;
constexpr int kRewardExchanges = 35;
constexpr int kCardRemovals = 36;
constexpr int kSpSpent = 37;
constexpr int kCardsForged = 38;
constexpr int kFirstSheepCards = 39;
constexpr int kFirstKills = 43;
constexpr int kFirstStrongKills = 48;
constexpr int kHoardGold = 57;
constexpr int kCardsUsedInTurn = 58;
constexpr int kCardsExiledInTurn = 59;
constexpr int kCardsDrawnInTurn = 60;
constexpr int kClearWithSlimDeck = 61;
constexpr int kWinWithoutCards = 62;
constexpr int kHeaviestHit = 63;
constexpr int kLongestCombo = 64;
constexpr int kWinWithoutAttacks = 65;
constexpr int kStrengthAtWin = 66;
constexpr int kSpeedAtWin = 67;
constexpr int kPoisonGiven = 68;
constexpr int kGambleStreak = 69;
constexpr int kPartyLevelAtClear = 70;
constexpr int kClearAtKarma3 = 71;
constexpr int kFirstTopKarmaClears = 75;
constexpr int kFirstThemeClears = 77;
constexpr int kTowerAtKarma5 = 97;
constexpr int kTowerAtKarma9 = 98;
}  // namespace mission

// Reports `data` to the play counter kept in script variable `id`.
void Update_Counter(gameSystem& game, int id, int data);
// Refreshes the trophy level of a counter, or of all for -1.
void trophy_data_chk(gameSystem& game, int id);
// Raises an achievement's progress to `setValue`, at most to its goal.
void PanelMissionCounterSet(gameSystem& game, int missionNo, int setValue);

// Adds to the progress of an achievement.
void PanelMissionCounterAdd(gameSystem& game, int missionNo, int add);

// Counts a step on the field.
void HosuuCountAdd(gameSystem& game);

}  // namespace cathedrion
