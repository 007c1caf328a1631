#pragma once

#include <string>

// The play counters and the hundred achievements.
namespace cathedrion {

struct gameSystem;

// Achievement numbers: rows of `jisseki_data_tbl`.
namespace mission {
constexpr int kOptionsOpened = 1;
constexpr int kHelpOpened = 2;
constexpr int kRouletteSpins = 3;
constexpr int kFirstGachaDraws = 4;
constexpr int kLastGachaDraws = 9;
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
constexpr int kFullCollections = 99;
}  // namespace mission

// Reports `data` to the play counter kept in script variable `id`.
void Update_Counter(gameSystem& game, int id, int data);
// Refreshes the trophy level of a counter, or of all for -1.
void trophy_data_chk(gameSystem& game, int id);
// Raises an achievement's progress to `setValue`, at most to its goal.
void PanelMissionCounterSet(gameSystem& game, int missionNo, int setValue);

// Adds to the progress of an achievement.
void PanelMissionCounterAdd(gameSystem& game, int missionNo, int add);

// What an achievement pays.
namespace reward_type {
constexpr int kCoins = 0;
constexpr int kCard = 1;
constexpr int kRelic = 2;
constexpr int kPremium = 4;
}  // namespace reward_type

// Counts one step of the player on the field.
void HosuuCountAdd(gameSystem& game);

// An achievement's progress, and its goal.
int GetJissekiData(gameSystem& game, int missionNo);
int GetJissekiDataMax(int missionNo);

// Whether its goal is reached.
bool jissekiClearChk(gameSystem& game, int missionNo);

// Whether its reward has been claimed.
bool jissekiGetItemChk(gameSystem& game, int missionNo);

// Whether it waits for the claim of another.
bool IsMissionHidden(gameSystem& game, int missionNo);

// Whether its reward would take a currency to its cap.
bool jissekiGetItemMaxChk(gameSystem& game, int missionNo);

// Claims its reward and saves the game.
void GetJissekiRewardItem(gameSystem& game, int missionNo, int itemType);

// The label of its reward, and the message after the claim.
std::u16string GetRewardName(int missionNo);
std::u16string GetJissekiDialogStr(int missionNo);

// Whether any reward can be claimed now.
bool jissekiAllChk(gameSystem& game);

// Counts the complete collections towards their achievement.
void CollectionCompleteChk(gameSystem& game);

// The claimed share of the achievements, in percent.
int GetJissekiProgress(gameSystem& game);

// Puts a role at the front of the list of unlocked ones.
void UnlockRoleDataSet(gameSystem& game, int roleID);

// Remembers, and forgets, the trophy that is being checked.
void tropy_data_analytics_achivement_req(gameSystem& game, int counter, int trophy);
void tropy_data_analytics_achivement_init(gameSystem& game);

// Hooks after a script's stores; the game reports nothing to anybody.
inline void scr_flg_set_analytics_achivement_chk(int /*flag*/, int /*old_value*/) {}
inline void scr_hensu_set_analytics_achivement_chk(int /*variable*/, int /*value*/) {}

}  // namespace cathedrion
