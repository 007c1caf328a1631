#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/variables.h"

// Labyrinths, karma, unlocks, reward draws and shop prices.
namespace cathedrion::GDAT {

constexpr int kLabyrinthCount = 16;  // labyrinth n is map n + 4
constexpr int kKarmaCount = 48;
constexpr int kThemeCount = 5;
constexpr int kRankCount = 5;
constexpr int kAnyTheme = 99;

// A labyrinth.
struct LabyrinthRow {
  int16_t icon;  // of the header
  int16_t floors;
  int16_t theme;  // deck theme, or kAnyTheme
};

// The labyrinths.
extern const std::array<LabyrinthRow, kLabyrinthCount> dungeonData;

// What a run collects.
struct LabyrinthRewards {
  int16_t floor_coins;
  int16_t clear_coins;  // for the last floor, in addition
  int16_t battle_coins;
  int16_t strong_battle_coins;
  int16_t floor_premium;
  int16_t clear_premium;
};

// Rewards of each labyrinth.
extern const std::array<LabyrinthRewards, 19> dungeonHousyuuData;

// Karma ids of each labyrinth; level L switches on the first L.
extern const std::array<std::array<int16_t, 9>, kLabyrinthCount> dungeonKarmaListTbl;

// A karma.
struct KarmaRow {
  int16_t value;   // of its effect
  int16_t points;  // tens of percent added to the rewards
};

// The karmas; 0 is none.
extern const std::array<KarmaRow, kKarmaCount> dungeonKarmaDataTbl;

// Column and row of each slot of the karma screen.
inline constexpr std::array<TablePoint, 9> karma_win_pos_tbl = {
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}};

// What unlocks themes 1 to 4.
inline constexpr std::array<VariableGate, 4> deckUnLockHensuuTbl = {{{var::kStoryProgress2, 5},
                                                                     {var::kStoryProgress2, 110},
                                                                     {var::kStoryProgress3, 50},
                                                                     {var::kStoryProgress4, 100}}};

// What adds each further twenty events to the pool.
inline constexpr std::array<VariableGate, 4> eventUnLockHensuuTbl = {{{var::kStoryProgress2, 5},
                                                                      {var::kStoryProgress2, 110},
                                                                      {var::kStoryProgress3, 50},
                                                                      {var::kStoryProgress4, 100}}};

// Cards that come with each theme.
extern const std::array<List<int16_t>, kThemeCount> startUnLockCardIdx;

// Relics that come with each theme.
extern const std::array<List<int16_t>, kThemeCount> startUnLockHihouIdx;

// Events that a new game knows.
inline constexpr std::array<int16_t, 2> startUnLockEventIdx = {0, 1};

// Starting relic of each character, by theme.
inline constexpr std::array<std::array<int16_t, 3>, kThemeCount> defaultHihouTbl = {
    {{140, 141, 142}, {143, 144, 145}, {146, 147, 148}, {149, 150, 151}, {152, 153, 154}}};

// Percent chance that a drawn card is accepted, by draw table and rank.
extern const std::array<std::array<int8_t, kRankCount>, 7> cardPopKakurituTbl;

// The same for relics.
extern const std::array<std::array<int8_t, kRankCount>, 11> hihouPopKakurituTbl;

// Percent that a secret-room level adds, by rank.
inline constexpr std::array<int8_t, kRankCount> cardAddKakurituTbl = {0, 0, 2, 2, 1};

// Relics offered when a draw finds none.
inline constexpr std::array<int16_t, 4> errorPopHihouID = {3, 2, 5, 10};

// The card pool, then the relic pool, of the beginner labyrinth.
extern const std::array<List<int16_t>, 2> beginnerPopItemList;

// Sets of cards favoured on the first two floors, by theme.
extern const std::array<List<List<int16_t>>, kThemeCount> fastFloorPopRndUpCard;

// Sets of relics favoured on the first two floors, by theme.
extern const std::array<List<List<int16_t>>, kThemeCount> fastFloorPopRndUpHihou;

// First of the nine stock variables of each shop of a floor.
inline constexpr std::array<int16_t, 3> shopHensuTbl = {3887, 3896, 3937};

// Gold price of each card before its upgrade.
extern const std::array<int32_t, 544> shopCardPriceTbl;

// Gold price of a card removal, by the removals already bought.
inline constexpr std::array<int32_t, 10> shopDeletePriceTbl = {100, 150, 200, 250, 300,
                                                               400, 500, 600, 700, 800};

// The card pictures of a theme.
struct ThemePictures {
  int16_t first_pattern;
  int16_t image_set;
};

// Card pictures of each theme.
inline constexpr std::array<ThemePictures, kThemeCount> cardImageDefine = {
    {{950, 49}, {1115, 50}, {1280, 51}, {1445, 52}, {1610, 53}}};

// First card picture of each theme.
inline constexpr std::array<int16_t, kThemeCount> cardThemeImageStart = {950, 1115, 1280, 1445,
                                                                         1610};

// Frames on the formation screen: character, + 3 under the cursor, + 6 when picked.
extern const std::array<std::array<int16_t, 4>, 9> tairetuChgChrPtn;
// The poses of that table: still, under the cursor, picked; and the members that it draws, who
// alone can lead the formation.
constexpr int kFormationPoses = 3;
constexpr int kFormationMembers = std::tuple_size_v<decltype(tairetuChgChrPtn)> / kFormationPoses;

// How the camera leaves a floor, by background: 0 down, 1 sideways, 2 far down.
inline constexpr std::array<uint8_t, 11> dungeonSlideDirection = {1, 1, 0, 1, 1, 0, 2, 2, 0, 0, 0};

}  // namespace cathedrion::GDAT
