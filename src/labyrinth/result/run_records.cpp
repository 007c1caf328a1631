/*
 * Keeps the lasting counts of each labyrinth in `scr_hensu` and checks achievements and quest
 * goals at the end of a run. A statistic is a block of variables with one entry per labyrinth;
 * some have a second block for easy mode, and theme statistics have a block per theme. The private
 * helpers find the right entry, and `DungeonZukanDataAdd` and `DungeonZukanDataSet` choose the
 * statistic by number. The fastest time is read from the result clock, so the run has to be summed
 * up before it is recorded.
 */
#include <algorithm>
#include <array>

#include "data/labyrinth_tables.h"
#include "data/quest_tables.h"
#include "economy/achievements.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/karma.h"
#include "menus/home/quests.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"

namespace cathedrion {

// What a run leaves behind: statistics, achievements and the conditions of quests.
namespace {

constexpr int kTopKarmaLevel = 9;
constexpr int kLabyrinths = GDAT::kLabyrinthCount;

int ByDifficulty(gameSystem& game, int normal, int easy) {
  return IsEasyMode(game) ? easy : normal;
}

// `first` is the variable of labyrinth 0. The reference points into the saved variables, so
// assigning to it changes the record directly.
int16_t& LabyrinthRecord(gameSystem& game, int first) {
  return game.gameLibWork.scr_hensu[first + CurrentLabyrinth(game)];
}

// Theme blocks follow one another: labyrinth 3 with theme 2 lies at 3 + 2 * `kLabyrinths` from the
// first variable. The tower always uses block 0, whatever the theme variable holds.
int16_t& ThemeRecord(gameSystem& game, int normal, int easy) {
  const int theme = InTower(game) ? 0 : game.gameLibWork.scr_hensu[var::kRunTheme];
  return LabyrinthRecord(game, ByDifficulty(game, normal, easy) + kLabyrinths * theme);
}

int16_t& CurrentStreak(gameSystem& game) {
  return LabyrinthRecord(game, ByDifficulty(game, var::kStreak, var::kStreakEasy));
}

// Gives the number of a variable and not a reference, because the clock functions take numbers.
int FastestTimeVariable(gameSystem& game, int labyrinth) {
  return ByDifficulty(game, var::kFastestTime, var::kFastestTimeEasy) + labyrinth;
}

int RunKarmaLevel(gameSystem& game) { return GetDungeonKarmaLv(game, CurrentLabyrinth(game)); }

void ExtendStreak(gameSystem& game, int clears) {
  int16_t& best = LabyrinthRecord(game, ByDifficulty(game, var::kBestStreak, var::kBestStreakEasy));
  // The current streak is raised inside the comparison. From 4 with a best of 4 both become 5;
  // from 2 with a best of 5 the streak becomes 3 and the best stays.
  best = std::max(best, CurrentStreak(game) += clears);
}

void KeepFastestTime(gameSystem& game) {
  const int best = FastestTimeVariable(game, CurrentLabyrinth(game));
  const int64_t seconds = ClockTime(game, var::kResultHours);
  // The first clear has to be let in separately, because an unset record reads as 0 and no time is
  // below that. An equal time leaves the record alone.
  if (IsDZukanClearTimeDefault(game, CurrentLabyrinth(game)) ||
      seconds < ClockTime(game, best, kLabyrinths))
    StoreClockTime(game, best, seconds, kLabyrinths);
}

void KeepHighestKarma(gameSystem& game) {
  if (InTower(game)) return;
  int16_t& highest = ThemeRecord(game, var::kThemeKarma, var::kThemeKarmaEasy);
  // The type is spelled out because the record is 16 bits wide and the level is an `int`.
  highest = std::max<int>(highest, RunKarmaLevel(game));
}

void Achieve(gameSystem& game, int achievement) { PanelMissionCounterSet(game, achievement, 1); }

// The tiers of an achievement are neighbours that count the same thing.
void AdvanceTiers(gameSystem& game, int first, int tiers) {
  for (int tier = 0; tier < tiers; ++tier) PanelMissionCounterAdd(game, first + tier, 1);
}

void AchieveLabyrinth(gameSystem& game, int karma_level) {
  // Minus one marks a labyrinth without an achievement, since 0 is a real achievement number in
  // the table.
  constexpr int kNoAchievement = -1;
  constexpr std::array<int, kLabyrinths> kClearAchievements = {
      0, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 25, kNoAchievement, 27};
  const int labyrinth = CurrentLabyrinth(game);
  if (InTower(game) && karma_level >= 5)
    Achieve(game,
            karma_level >= kTopKarmaLevel ? mission::kTowerAtKarma9 : mission::kTowerAtKarma5);
  // Labyrinth 1 has two achievements: a clear without karma takes the one in the table, a clear
  // with karma takes `kFirstKarmaClear` instead.
  const int achievement =
      labyrinth == 1 && karma_level > 0 ? mission::kFirstKarmaClear : kClearAchievements[labyrinth];
  if (achievement != kNoAchievement) Achieve(game, achievement);
}

// There is an achievement for each of the levels 3, 5, 7 and 9.
void AchieveKarma(gameSystem& game, int karma_level) {
  if (karma_level < 3) return;
  // The division pairs each even level with the odd one below it: levels 5 and 6 both give 1, the
  // second achievement. Levels above 9 count as 9.
  Achieve(game, mission::kClearAtKarma3 + (std::min(karma_level, kTopKarmaLevel) - 3) / 2);
  // `std::exchange` marks the labyrinth and returns the old mark, so each labyrinth advances these
  // tiers once. The level is tested first, which keeps lower clears from setting the mark.
  if (karma_level >= kTopKarmaLevel &&
      std::exchange(LabyrinthRecord(game, var::kClearedAtTopKarma), 1) == 0)
    AdvanceTiers(game, mission::kFirstTopKarmaClears, 2);
}

void AnnounceCondition(gameSystem& game, int quest, std::u16string_view what) {
  const std::u16string kind = IsOfferQuest(quest) ? u"オファー" : u"クエスト";
  story_notify_req(game, kind + u"条件達成",
                   StringUtils::Format(u"{0}で指定された{1}をクリアしました！", kind, what));
}

// The high half of the beginner's cave shared its word with the tower's easy streak. Saves already
// hold that streak there and the other labyrinths' high halves beside it, so only the one shared
// half moves to a word of its own, and every stored value keeps its place and its meaning.
int SquareCountHighVariable(int labyrinth) {
  return labyrinth == 0 ? var::kFirstSquareCountHigh : var::kSquareCountHigh + labyrinth;
}

}  // namespace

void DungeonZukanDataAdd(gameSystem& game, int addMode, int add) {
  using namespace run_statistic;
  const int labyrinth = CurrentLabyrinth(game);
  // The fastest time and the theme karma have no case here, as they are not sums; passing them
  // changes nothing.
  switch (addMode) {
    case kRuns: LabyrinthRecord(game, var::kRunCount) += add; break;
    case kClears: LabyrinthRecord(game, var::kClearCount) += add; break;
    case kStreak: ExtendStreak(game, add); break;
    case kKills: LabyrinthRecord(game, var::kKills) += add; break;
    case kStrongKills: LabyrinthRecord(game, var::kStrongKills) += add; break;
    case kBossKills: LabyrinthRecord(game, var::kBossKills) += add; break;
    case kSquares:
      // The count is split over two variables, so a plain addition will not do. The amount can be
      // negative: a fall takes one square back.
      sint_add2(game.gameLibWork.scr_hensu, var::kSquareCountLow + labyrinth,
                SquareCountHighVariable(labyrinth), add);
      break;
    case kThemeClears: ThemeRecord(game, var::kThemeClears, var::kThemeClearsEasy) += add; break;
  }
}

// The streak is overwritten outright, while the other two records can only improve on what is
// stored.
void DungeonZukanDataSet(gameSystem& game, int setMode, int setValue) {
  if (setMode == run_statistic::kStreak) CurrentStreak(game) = setValue;
  if (setMode == run_statistic::kFastestTime) KeepFastestTime(game);
  if (setMode == run_statistic::kThemeKarma) KeepHighestKarma(game);
}

bool IsDZukanClearTimeDefault(gameSystem& game, int dungeonIdx) {
  // A stored time of 0 seconds stands for no time at all.
  return ClockTime(game, FastestTimeVariable(game, dungeonIdx), kLabyrinths) == 0;
}

void DungeonKarumaLvAdd(gameSystem& game, int dungeonIdx) {
  int16_t& unlocked = game.gameLibWork.scr_hensu[var::kKarmaUnlocked + dungeonIdx];
  // A level opens only from the highest one open. With 3 unlocked, a clear at 3 opens 4 and a
  // clear at 2 opens nothing; 9 is the end.
  if (unlocked < kTopKarmaLevel && GetDungeonKarmaLv(game, dungeonIdx) >= unlocked) ++unlocked;
}

void DungeonClearJissekiChk(gameSystem& game) {
  constexpr int kThemeTiers = 4;
  constexpr int kSlimDeck = 7;
  const auto& vars = game.gameLibWork.scr_hensu;
  const int theme = vars[var::kRunTheme];
  AdvanceTiers(game, mission::kFirstClears, 6);
  AchieveLabyrinth(game, RunKarmaLevel(game));
  AchieveKarma(game, RunKarmaLevel(game));
  // Each theme owns four neighbouring achievements, so theme 2 starts 8 after the first. A theme
  // outside the range would advance achievements that belong to something else.
  if (!InTower(game) && theme >= 0 && theme < GDAT::kThemeCount)
    AdvanceTiers(game, mission::kFirstThemeClears + kThemeTiers * theme, kThemeTiers);
  // A stored party level of 4 is reported as 5.
  PanelMissionCounterSet(game, mission::kPartyLevelAtClear, vars[var::kPartyLevel] + 1);
  if (vars[var::kRunDeckSize] <= kSlimDeck) Achieve(game, mission::kClearWithSlimDeck);
}

int FloorsCompleted(const gameSystem& game) {
  // With 4 in the floor variable, a party still standing has completed 5 floors and a fallen one
  // 4.
  return game.gameLibWork.scr_hensu[var::kLabyrinthFloor] + (game.gameLibWork.isBtlZenmetu ? 0 : 1);
}

// A goal only raises its variable: the last one is the demon sword's first level, which later
// steps may have passed.
void DungeonClearHensuuSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The loop goes on after a match, so one run can meet several goals.
  for (const GDAT::FloorGoal& goal : GDAT::areaClearDataSet) {
    if (goal.map != app.scr_hensu[var::kMap] || app.scr_hensu[goal.variable] >= goal.value)
      continue;
    if (RunKarmaLevel(game) < goal.karma_level || FloorsCompleted(game) < goal.floor) continue;
    app.scr_hensu[goal.variable] = goal.value;
    // The variable is raised whether or not the quest is active; the flag decides only about the
    // notice.
    if (app.scr_flg[goal.quest_flag] == 1)
      AnnounceCondition(game, goal.quest_flag - flag::kQuests, u"階層");
  }
}

void SubQuestClrChk(gameSystem& game) {
  for (int quest = 0; quest < GDAT::kSubQuestCount; ++quest) {
    // The mark is tested before the condition, so a quest already announced is neither checked nor
    // announced again.
    int16_t& announced = game.gameLibWork.scr_hensu[var::kSubQuestsMet + quest];
    if (announced != 0 || !SubQuestClearCheck(game, quest)) continue;
    announced = 1;
    // Side quests are counted from 0 here, but the notice expects a number among all quests.
    AnnounceCondition(game, GDAT::kFirstSubQuest + quest, u"条件");
  }
}

}  // namespace cathedrion
