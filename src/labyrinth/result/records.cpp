/*
 * Answers what is unlocked in a labyrinth and what the player has done there, reading the script
 * variables in scr_hensu and changing nothing. Number functions fetch a value, mostly through
 * RecordOf, and text functions add the unit or wording to it. The two table functions put labels
 * and values side by side for the detail screens. Easy mode has separate variables for some
 * records, and the boost for open labyrinths stands in for several story conditions.
 */
#include "labyrinth/result/records.h"

#include <string>
#include <vector>

#include "data/labyrinth_tables.h"
#include "draw2d/numbers.h"
#include "economy/secret_room.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/karma.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// A record is a block of consecutive variables, one for each labyrinth, and `variable` is the
// first of them. `labyrinth` counts from zero and is not a map number.
int RecordOf(gameSystem& game, int variable, int labyrinth) {
  return game.gameLibWork.scr_hensu[variable + labyrinth];
}

bool AreAllLabyrinthsOpen(gameSystem& game) {
  return GetHimituValue(game, boost::kOpenLabyrinths) != 0;
}

std::u16string TimesText(int count) { return ToText(count) + u"回"; }

std::u16string KillsText(int count) { return ToText(count) + u"体"; }

}  // namespace

// Karma's extra floor is added to the table's count first, so the tower's shortened answer of five
// does not include it. Labyrinths other than the tower get the full count whatever the flag.
int GetDungeonKaisouMax(gameSystem& game, int dungeonIdx, bool isMaxFloorChk) {
  constexpr int kEarlyTowerFloors = 5;
  const auto& vars = game.gameLibWork.scr_hensu;
  const int floors =
      GDAT::dungeonData[dungeonIdx].floors + (karma_kouka_chk(game, karma::kExtraFloor) != 0);
  if (isMaxFloorChk || !IsRandomDeckDungeon(dungeonIdx + kFirstLabyrinthMap)) return floors;
  const int tower_story = vars[var::kLabyrinthStory2];
  // The boost lifts the tower's limit except while this story variable is exactly 10 or 15; then
  // the progress check below decides, as it does without the boost.
  if (AreAllLabyrinthsOpen(game) && tower_story != 10 && tower_story != 15) return floors;
  // At progress 4 the tower still has five floors, and from 5 on it has the full count.
  return vars[var::kStoryProgress5] > 4 ? floors : kEarlyTowerFloors;
}

// Expects a map number, so callers holding a labyrinth index add kFirstLabyrinthMap to it first.
bool IsRandomDeckDungeon(int mapID) { return mapID == kTowerMap; }

// Theme 0 needs no condition and has no row in the table, which is why theme 1 reads row 0. The
// others open once their variable reaches the row's minimum.
bool ChkDeckUnLock(gameSystem& game, int idx) {
  if (idx == 0 || AreAllLabyrinthsOpen(game)) return true;
  const auto [variable, minimum] = GDAT::deckUnLockHensuuTbl[idx - 1];
  return game.gameLibWork.scr_hensu[variable] >= minimum;
}

// Each check adds 1 or 0. The result is a count and not the highest open index, since a later
// theme may open before an earlier one.
int GetDeckTypeMax(gameSystem& game) {
  int unlocked = 0;
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) unlocked += ChkDeckUnLock(game, theme);
  return unlocked;
}

std::u16string GetDeckThemeStr(int idx) {
  constexpr std::u16string_view kTheme = u"テーマ";
  // The circled digits follow one another in Unicode, so adding the index gives the right one:
  // index 2 becomes ③. The run ends at ⑳, index 19.
  return std::u16string(kTheme) + static_cast<char16_t>(u'①' + idx);
}

// The tower is ruled out first. Elsewhere either selectable karma or a labyrinth without a fixed
// theme allows the choice, but with a single theme unlocked there is nothing to choose.
bool GetDungeonSelectTheme(gameSystem& game, int dungeonID) {
  if (IsRandomDeckDungeon(dungeonID + kFirstLabyrinthMap)) return false;
  return (IsDungeonKarmaLVSet(game, dungeonID) ||
          GDAT::dungeonData[dungeonID].theme == GDAT::kAnyTheme) &&
         GetDeckTypeMax(game) > 1;
}

// Both parts must hold: the story or the boost has made karma available, and this labyrinth has at
// least level 1 unlocked.
bool IsDungeonKarmaLVSet(gameSystem& game, int dungeonIdx) {
  constexpr int kKarmaInStory = 140;
  return (AreAllLabyrinthsOpen(game) ||
          game.gameLibWork.scr_hensu[var::kStoryProgress] >= kKarmaInStory) &&
         GetDungeonSelectKarmaLV(game, dungeonIdx) > 0;
}

int GetDungeonSelectKarmaLV(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kKarmaUnlocked, dungeonID);
}

int GetDungeonTryCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kRunCount, dungeonID);
}

int GetDungeonClearCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kClearCount, dungeonID);
}

int GetDungeonClearInALow(gameSystem& game, int dungeonID) {
  return RecordOf(game, IsEasyMode(game) ? var::kBestStreakEasy : var::kBestStreak, dungeonID);
}

int GetDungeonEnemyKillCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kKills, dungeonID);
}

int GetDungeonEliteKillCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kStrongKills, dungeonID);
}

int GetDungeonBossKillCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kBossKills, dungeonID);
}

int GetDungeonClearPieceCount(gameSystem& game, int dungeonID) {
  return RecordOf(game, var::kSquareCountLow, dungeonID);
}

// Records by theme are blocks laid end to end, one for each theme. Labyrinth 3 with theme 2 is at
// the base plus 2 * kLabyrinthCount + 3.
int GetDungeonClearKarmaLv(gameSystem& game, int dungeonID, int themeID) {
  return RecordOf(game,
                  (IsEasyMode(game) ? var::kThemeKarmaEasy : var::kThemeKarma) +
                      GDAT::kLabyrinthCount * themeID,
                  dungeonID);
}

int GetDungeonClearNum(gameSystem& game, int dungeonID, int themeID) {
  return RecordOf(game,
                  (IsEasyMode(game) ? var::kThemeClearsEasy : var::kThemeClears) +
                      GDAT::kLabyrinthCount * themeID,
                  dungeonID);
}

std::u16string GetDungeonKaisouText(gameSystem& game, int dungeonID) {
  return ToText(GetDungeonKaisouMax(game, dungeonID, false)) + u"階";
}

std::u16string GetDungeonTryCountText(gameSystem& game, int dungeonID) {
  return TimesText(GetDungeonTryCount(game, dungeonID));
}

std::u16string GetDungeonClearCountText(gameSystem& game, int dungeonID) {
  return TimesText(GetDungeonClearCount(game, dungeonID));
}

std::u16string GetDungeonClearInALowText(gameSystem& game, int dungeonID) {
  return TimesText(GetDungeonClearInALow(game, dungeonID));
}

std::u16string GetDungeonEnemyKillCountText(gameSystem& game, int dungeonID) {
  return KillsText(GetDungeonEnemyKillCount(game, dungeonID));
}

std::u16string GetDungeonEliteKillCountText(gameSystem& game, int dungeonID) {
  return KillsText(GetDungeonEliteKillCount(game, dungeonID));
}

std::u16string GetDungeonBossKillCountText(gameSystem& game, int dungeonID) {
  return KillsText(GetDungeonBossKillCount(game, dungeonID));
}

std::u16string GetDungeonClearPieceCountText(gameSystem& game, int dungeonID) {
  return ToText(GetDungeonClearPieceCount(game, dungeonID)) + u"個";
}

std::u16string GetDungeonClearTimeText(gameSystem& game, int dungeonID) {
  const int hours = IsEasyMode(game) ? var::kFastestTimeEasy : var::kFastestTime;
  // The three parts of the time lie in successive blocks of kLabyrinthCount variables. Stored
  // values of 1, 5 and 9 are shown as 01:05:09.
  const auto part = [&](int place) {
    return ZeroFill(RecordOf(game, hours + GDAT::kLabyrinthCount * place, dungeonID), 2);
  };
  return StringUtils::Format(u"{0}:{1}:{2}", part(0), part(1), part(2));
}

std::u16string GetDungeonClearKarmaLvText(gameSystem& game, int dungeonID, int themeID) {
  return StringUtils::Format(u"({0}/9)", GetDungeonClearKarmaLv(game, dungeonID, themeID));
}

std::u16string GetDungeonSelectKarmaText(gameSystem& game, int dungeonID) {
  const int level = GetDungeonSelectKarmaLV(game, dungeonID);
  return level == 0 ? u"不可" : StringUtils::Format(u"ＬＶ{0}まで", get_str_large_num(level, 1));
}

// A free choice hides the labyrinth's own theme. Without it, a labyrinth with no fixed theme says
// that the theme is random, and the others name theirs.
std::u16string GetDungeonSelectThemeText(gameSystem& game, int dungeonID) {
  if (GetDungeonSelectTheme(game, dungeonID)) return u"自由";
  const int theme = GDAT::dungeonData[dungeonID].theme;
  return theme == GDAT::kAnyTheme ? u"ランダム" : GetDeckThemeStr(theme);
}

// The order must match the function list in GetDungeonZukanTextTable2, because the screens pair
// label and value by position.
std::vector<std::u16string> GetDungeonZukanTextTable(bool warpFlag) {
  std::vector<std::u16string> labels = {
      u"階層",     u"挑戦回数",   u"クリア回数",   u"連続クリア回数",  u"最速クリアタイム",
      u"敵撃破数", u"強敵撃破数", u"ボス撃破回数", u"合計クリアマス数"};
  if (warpFlag) labels.insert(labels.end(), {u"テーマ選択", u"選択可能なカルマ"});
  return labels;
}

std::vector<std::u16string> GetDungeonZukanTextTable2(gameSystem& game, int dungeonID,
                                                      bool warpFlag) {
  // Holds function pointers of one type, so an entry must take just the game and the labyrinth. A
  // new row needs a label at the same place in the table above.
  std::vector texts = {
      GetDungeonKaisouText,         GetDungeonTryCountText,      GetDungeonClearCountText,
      GetDungeonClearInALowText,    GetDungeonClearTimeText,     GetDungeonEnemyKillCountText,
      GetDungeonEliteKillCountText, GetDungeonBossKillCountText, GetDungeonClearPieceCountText};
  if (warpFlag) texts.insert(texts.end(), {GetDungeonSelectThemeText, GetDungeonSelectKarmaText});
  std::vector<std::u16string> values;
  for (const auto text : texts) values.push_back(u"：" + text(game, dungeonID));
  return values;
}

}  // namespace cathedrion
