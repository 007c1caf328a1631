#pragma once

#include "data/table_types.h"

// Quests and chapters.
namespace cathedrion::GDAT {

constexpr int kQuestCount = 165;
constexpr int kMainQuestCount = 35;
constexpr int kFirstSubQuest = 130;
constexpr int kSubQuestCount = 35;

// Name of each quest.
extern const std::array<Text, kQuestCount> quest_name_tbl;

// Ten synopsis lines of a main quest; client, place, three request lines, two reward lines and a
// blank of a sub quest.
extern const std::array<List<Text>, kQuestCount> quest_setumei_tbl;

// A remark beside a portrait on the home-base menu.
struct Bookmark {
  int32_t picture;
  Text line1;
  Text line2;
};

// The remarks, by var::kHomeTalkRow.
extern const std::array<Bookmark, 41> siorData;

// Title of each chapter.
extern const std::array<Text, 14> ScenarioChapterTitle;

// Last main quest of each chapter.
inline constexpr std::array<int16_t, 14> ScenarioChapterMax = {1,  2,  3,  4,  6,  8,  12,
                                                               13, 16, 23, 24, 26, 33, 34};

// Quest ids in the order of the lists.
extern const std::array<int16_t, 169> quest_narabi_tbl;

// Met when the value of the source is at least `minimum`.
struct SubQuestCondition {
  int16_t source;  // 0 flag, 1 variable, 2 item, 3 gold, 4 coins, 5 level, 9 to 14 records
  int16_t index;
  int16_t minimum;
};

// What completes each sub quest: all of its conditions.
extern const std::array<List<SubQuestCondition>, kSubQuestCount> sub_quest_clear_tbl;

// Counts defeats of a monster for a sub quest.
struct KnockOutCounter {
  int16_t quest;
  int16_t active_flag;  // must be 1
  int16_t maximum;
  int16_t counter_flag;
  int16_t monster;
};

// The knock-out counters.
inline constexpr std::array<KnockOutCounter, 0> sub_quest_mon_cnt = {};

// Sets a variable when a floor is cleared.
struct FloorGoal {
  int16_t map;
  int16_t karma_level;  // at least
  int16_t floor;        // at least
  int16_t variable;
  int16_t value;
  int16_t quest_flag;  // the notice shows while it is 1
};

// The floor goals that quests ask for.
extern const std::array<FloorGoal, 16> areaClearDataSet;

// Areas that daily quests leave out; -50 stands for none of the labyrinth's.
inline constexpr std::array<int16_t, 1> dailyQuestExclusionTbl = {-50};

}  // namespace cathedrion::GDAT
