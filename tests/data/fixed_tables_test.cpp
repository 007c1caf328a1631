/*
 * Fixed data tables are compared with known rows, sizes and totals, and with rules that tie one
 * table to another. Most of the checks walk a whole table, so one changed row shows up as a wrong
 * sum, a gap or a duplicate. Others read beyond the last row on purpose, where a neutral value has
 * to come back. The gacha, icon and curve tables are read through their access functions, so those
 * are tested along with the data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "data/animation_curves.h"
#include "data/battle_tables.h"
#include "data/chart_tables.h"
#include "data/enemy_layouts.h"
#include "data/floor_tables.h"
#include "data/gacha_tables.h"
#include "data/item_tables.h"
#include "data/labyrinth_tables.h"
#include "data/map_tables.h"
#include "data/monster_tables.h"
#include "data/option_tables.h"
#include "data/party_tables.h"
#include "data/quest_tables.h"
#include "data/relic_tables.h"
#include "data/shell_field_tables.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "economy/inventory.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using Prize = GatyaItemData;

TEST(MonsterTables, KeepTheirTellingRowsAndTheLevelRule) {
  // The fields are gathered as plain integers so that a failure prints numbers. The braces refuse
  // any conversion that could lose part of a value.
  const auto row = [](int monster) {
    const GDAT::MonsterRow& each = GDAT::monster_dat_tbl2[monster];
    return std::array{each.model(),    each.variant(),    int{each.size}, int{each.scale},
                      int{each.level}, int{each.element}, int{each.race}};
  };
  EXPECT_THAT(row(0), ElementsAre(0, 0, 0, 80, 2, 0, 0));
  EXPECT_THAT(row(100), ElementsAre(21, 0, 0, 60, 10, 0, 0));
  EXPECT_THAT(row(400), ElementsAre(50, 0, 0, 100, 1, 0, 0));
  EXPECT_THAT(GDAT::monster_skill_tbl[0], ElementsAre(660, 999, 999, 999, 999));
  EXPECT_THAT(GDAT::monster_skill_tbl[100], ElementsAre(736, 737, 738, 742, 999));
  EXPECT_THAT(GDAT::monster_group_tbl[0], ElementsAre(-1, -1, 0, -1, -1, -1));
  EXPECT_THAT(GDAT::monster_group_tbl[13], ElementsAre(9, -1, 9, -1, 9, -1));

  for (int level = 0; level < std::ssize(GDAT::emy_stat_tbl); ++level) {
    // Hit points rise by 3 with each level, the two thirds only with every third, as the division
    // drops the rest. Level 10 gives 24 + 30 = 54, 8 + 3 = 11 and 9 + 3 = 12.
    EXPECT_THAT(GDAT::emy_stat_tbl[level],
                ElementsAre(24 + 3 * level, 8 + level / 3, 0, 0, 0, 9 + level / 3, 100, 100))
        << level;
  }

  constexpr int kLabyrinth = 1;
  const auto groups = [](List<int16_t> list) { return std::vector<int>(list.begin(), list.end()); };
  // The size is checked first because a loop over an empty table would pass without comparing
  // anything.
  ASSERT_EQ(GDAT::map_monster_group_tbl[kLabyrinth].size(), 4u);
  for (const auto& floor : GDAT::map_monster_group_tbl[kLabyrinth])
    EXPECT_THAT(groups(floor), ElementsAre(7, 8, 9, 10, 11, 12, 13));
  for (const auto& floor : GDAT::map_elite_group_tbl[kLabyrinth])
    EXPECT_THAT(groups(floor), ElementsAre(14, 15, 16, 17, 18, 18, 18));
  for (const auto& floor : GDAT::map_chuu_boss_group_tbl[kLabyrinth])
    EXPECT_THAT(groups(floor), ElementsAre(19, 20, 21));
  EXPECT_THAT(groups(GDAT::map_boss_group_tbl[kLabyrinth]), ElementsAre(22, 23));
}

// One list for each floor of a labyrinth; a floor beyond the last reuses the last list.
TEST(MonsterTables, EncounterListsHaveTheFloorsOfTheirLabyrinth) {
  struct Floors {
    int labyrinth, normal, elite, mid_boss;
  };
  std::vector<Floors> expected;
  for (int labyrinth = 0; labyrinth < 19; ++labyrinth) {
    const int floors = labyrinth == 0 || labyrinth >= 16 ? 1
                       : labyrinth <= 7                  ? 4
                       : labyrinth <= 10                 ? 5
                       : labyrinth <= 13                 ? 6
                       : labyrinth == 14                 ? 9
                                                         : 20;
    // Elite lists follow the number of floors except in three labyrinths, which have one list
    // more: labyrinth 10 has 6 for its 5 floors, 12 and 13 have 7 for their 6.
    const int elite = labyrinth == 10 ? 6 : labyrinth == 12 || labyrinth == 13 ? 7 : floors;
    expected.push_back({labyrinth, floors, elite, floors});
  }
  for (const Floors& each : expected) {
    SCOPED_TRACE(each.labyrinth);
    EXPECT_EQ(std::ssize(GDAT::map_monster_group_tbl[each.labyrinth]), each.normal);
    EXPECT_EQ(std::ssize(GDAT::map_elite_group_tbl[each.labyrinth]), each.elite);
    EXPECT_EQ(std::ssize(GDAT::map_chuu_boss_group_tbl[each.labyrinth]), each.mid_boss);
  }
  // Row 19 lies beyond the labyrinths in the loop and is checked for elites alone.
  EXPECT_EQ(std::ssize(GDAT::map_elite_group_tbl[19]), 1);
}

// A character's starting row keeps the three columns that nothing reads.
TEST(PartyTables, StartingRowsHoldNineteenValues) {
  // The size of exactly 19 values rules out padding, so the row can be copied byte by byte into an
  // array and compared column by column. A column added or dropped stops the test here.
  ASSERT_EQ(sizeof(GDAT::StartingMember), 19 * sizeof(int16_t));
  for (const GDAT::StartingMember& row : GDAT::init_ply_data) {
    std::array<int16_t, 19> values;
    std::memcpy(values.data(), &row, sizeof values);
    EXPECT_THAT(values, ElementsAre(1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1));
  }
}

// Read by the column constants of a box row.
TEST(FixedTables, GachaBoxesHoldTheirListedPrizes) {
  std::vector<int> rows;
  std::vector<int> copies;
  std::set<int> counters;
  for (int box = 0; box < kGachaBoxes; ++box) {
    const int length = std::ssize(GDAT::gatya_box_table[box]);
    rows.push_back(length);
    copies.push_back(0);
    std::vector<int> kinds;
    for (int idx = 0; idx < length; ++idx) {
      const int type = GatyaColumn(box, idx, Prize::TBL_TYPE);
      const int count = GatyaColumn(box, idx, Prize::TBL_NUM);
      const int counter = GatyaColumn(box, idx, Prize::TBL_HENSU);
      kinds.push_back(type);
      copies.back() += count;
      // A negative counter means that the prize has none, so it stays out of the set.
      if (counter >= 0) counters.insert(counter);
      // A prize of kind 0 comes in exactly 2 copies, kind 1 in exactly 1 and kind 2 in 1 to 95. An
      // unknown kind above 2 makes at() throw, which fails the test instead of reading past the
      // array.
      const int most_copies = std::array{2, 1, 95}.at(type);
      const int least_copies = type == 0 ? 2 : 1;
      EXPECT_TRUE(count >= least_copies && count <= most_copies)
          << GatyaColumn(box, idx, Prize::TBL_ITEM);
    }
    // The prizes of a box are grouped by kind in rising order.
    EXPECT_TRUE(std::ranges::is_sorted(kinds));
    EXPECT_EQ(std::ranges::count(kinds, 1), 13);
  }
  EXPECT_THAT(rows, ElementsAre(97, 104, 106, 106, 105));
  EXPECT_THAT(copies, ElementsAre(180, 281, 443, 601, 751));
  EXPECT_EQ(GatyaColumn(1, 0, Prize::TBL_ITEM), 76);
  // With 7 as the lowest and 107 as the highest, 101 different counters leave no gap between them.
  EXPECT_EQ(counters.size(), 101u);
  EXPECT_EQ(*counters.begin(), 7);
  EXPECT_EQ(*counters.rbegin(), 107);
}

TEST(FixedTables, EveryThemeCardIsEitherGivenOrInItsBox) {
  constexpr int kThemeCards = 70;
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) {
    // Cards given at the start and cards in the box have to complete each other. Comparing sorted
    // lists instead of sets also catches a card that appears in both or twice in one.
    const auto given = GDAT::startUnLockCardIdx[theme];
    std::vector<int> cards(given.begin(), given.end());
    for (const auto& prize : GDAT::gatya_box_table[theme]) {
      if (prize.type == 0) cards.push_back(prize.item);
    }
    std::ranges::sort(cards);
    std::vector<int> all(kThemeCards);
    // Each theme owns 70 consecutive cards, so theme 2 has to cover 140 to 209.
    std::iota(all.begin(), all.end(), theme * kThemeCards);
    EXPECT_EQ(cards, all) << "theme " << theme;
  }
}

TEST(FixedTables, StoryColumnsLieOnTheFloorsOfTheirLabyrinth) {
  std::vector<int> floors;
  for (int labyrinth = 0; labyrinth < GDAT::kLabyrinthCount; ++labyrinth) {
    floors.push_back(GDAT::dungeonData[labyrinth].floors);
    for (const auto& column : GDAT::dungeonPieceData[labyrinth]) {
      // Floors count from 0, so in a labyrinth of 3 floors a column may lie on floor 2 but not on
      // floor 3.
      EXPECT_LT(column.floor, floors.back()) << "labyrinth " << labyrinth;
    }
  }
  EXPECT_THAT(floors, ElementsAre(1, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 9, 12));
}

TEST(FixedTables, QuestTextsHaveTheLinesThatTheirScreensRead) {
  constexpr int kEmptyQuestWithFourLines = 48;
  for (int quest = 0; quest < GDAT::kQuestCount; ++quest) {
    // The quests between the main and the sub quests are empty, yet their texts keep 3 lines, and
    // quest 48 keeps 4. Their names have to be empty too.
    const size_t lines = quest < GDAT::kMainQuestCount       ? 10
                         : quest >= GDAT::kFirstSubQuest     ? 8
                         : quest == kEmptyQuestWithFourLines ? 4
                                                             : 3;
    EXPECT_EQ(GDAT::quest_setumei_tbl[quest].size(), lines) << "quest " << quest;
    const bool has_content = quest < GDAT::kMainQuestCount || quest >= GDAT::kFirstSubQuest;
    EXPECT_EQ(!GDAT::quest_name_tbl[quest].empty(), has_content) << "quest " << quest;
  }
}

TEST(FixedTables, RelicsComeInTheirCountsOfRankAndLimit) {
  std::map<int, int> ranks;
  std::map<int, int> limits;
  for (const auto& relic : GDAT::hihouDataTbl) {
    ++ranks[relic.rank];
    ++limits[relic.limit];
  }
  // Both groupings cover the same rows: the ranks add up to 165 and so do the limits. A relic
  // moved from one group to another therefore changes two counts.
  EXPECT_EQ(ranks, (std::map<int, int>{{0, 6}, {1, 35}, {2, 55}, {3, 46}, {4, 23}}));
  EXPECT_EQ(limits, (std::map<int, int>{{1, 153}, {2, 3}, {5, 1}, {99, 8}}));
}

TEST(FixedTables, TheGalleryGivesEachRelicACellOfItsOwn) {
  std::set<int> relics;
  std::set<std::pair<int, int>> cells;
  for (const auto& tile : tile_hihou_tbl) {
    relics.insert(tile.hihouID);
    cells.emplace(tile.x, tile.y);
  }
  // A set drops duplicates, so it matches the table in size only if no relic is listed twice. The
  // same holds for the cells.
  EXPECT_EQ(relics.size(), tile_hihou_tbl.size());
  EXPECT_EQ(cells.size(), tile_hihou_tbl.size());
}

TEST(FixedTables, RouletteChancesSumToAHundred) {
  EXPECT_EQ(std::accumulate(GDAT::rlt_item_tbl.begin(), GDAT::rlt_item_tbl.end(), 0), 100);
}

TEST(FixedTables, ChartPagesAreWrittenFromTheTop) {
  int pages = 0;
  for (const auto& chart : GDAT::MenuChart) {
    EXPECT_FALSE(chart.empty());
    for (const auto& page : chart) {
      ++pages;
      // The first line needs its own check, as a page of nothing but empty lines would still count
      // as partitioned. Together the two checks mean that text starts at the top and no empty line
      // interrupts it.
      EXPECT_FALSE(page.str.front().empty());
      EXPECT_TRUE(std::ranges::is_partitioned(page.str, [](Text line) { return !line.empty(); }));
    }
  }
  EXPECT_EQ(pages, 57);
}

TEST(FixedTables, ShortTablesAreNeutralBeyondTheirRows) {
  // An index outside the stored rows must give the table's neutral value, which is -1 in some
  // tables and 0 in others. This also covers an index below zero.
  EXPECT_EQ(GDAT::item_price_tbl[400], -1);
  EXPECT_EQ(GDAT::btlItemDataTbl[7].use, -1);
  EXPECT_EQ(GDAT::wep_str_tbl[-1], 0);
  EXPECT_EQ(GDAT::mov_efe_no[4], -1);
  EXPECT_EQ(GDAT::norAtkWait[2][0], 40);
  EXPECT_EQ(GDAT::norAtkWait[4][2], 0);
  EXPECT_EQ(GDAT::scrFileNumTable[24], 0);
  // Row 57 still has a height and row 58 has none, which shows where the enemy table ends.
  EXPECT_GT(BattleEnemyTable::Get().tbl[57].chara_h(), 0);
  EXPECT_EQ(BattleEnemyTable::Get().tbl[58].chara_h(), 0);
}

// An option has one choice text for each of its values, the volume gauges none of their own; the
// effects option keeps a third text that its two values never reach.
TEST(FixedTables, OptionsHaveAChoiceTextForEachValue) {
  constexpr int kGaugeValues = 101;
  for (int id = 0; id < option::kCount; ++id) {
    SCOPED_TRACE(id);
    const int values = GDAT::opt_idx_cnt[id];
    // A gauge has a value for each step from 0 to 100 and is skipped, since it has no texts to
    // count.
    if (values == kGaugeValues) continue;
    const int extra = id == option::kEffectsShown ? 1 : 0;
    EXPECT_EQ(std::ssize(GDAT::opt_dat_str[id]), values + extra);
  }
}

// Items 25 to 399 are the stickers of cards, which the gacha hands out: each counts once, does
// nothing of its own and has no use in battle.
TEST(FixedTables, CardStickersAreNoBattleItems) {
  constexpr int kFirstCardSticker = 25, kLastCardSticker = 399;
  for (int item = kFirstCardSticker; item <= kLastCardSticker; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(GDAT::item_dat_tbl[item].amount, 1);
    EXPECT_EQ(GDAT::item_dat_tbl[item].effect, 0);
    EXPECT_EQ(GDAT::btlItemDataTbl[item].use, -1);
  }
}

// A move ends only on its target, so the last value has to be exact.
TEST(AnimationCurves, RiseSteadilyToExactlyOne) {
  for (int number : {curve::kMiddleLeg, curve::kEventCamera, curve::kOnlyLeg, curve::kFirstLeg,
                     curve::kLastLeg}) {
    SCOPED_TRACE(number);
    float before = AnimationCurveTable::GetValue(number, 0);
    EXPECT_EQ(before, 0);
    for (int frame = 1; frame <= 60; ++frame) {
      // At frame 60 the division gives exactly 1, so the end of the curve itself is tested and not
      // a point just before it.
      const float value = AnimationCurveTable::GetValue(number, frame / 60.0f);
      EXPECT_GT(value, before);
      before = value;
    }
    EXPECT_EQ(before, 1);
    // Time beyond the end keeps the final value, so a move that overruns its last frame stays on
    // the target.
    EXPECT_EQ(AnimationCurveTable::GetValue(number, 2.5f), 1);
  }
  EXPECT_FLOAT_EQ(AnimationCurveTable::GetValue(curve::kMiddleLeg, 0.25f), 0.25f);
  // Number 8, unlike the curves above, gives 0 even at the end of its time.
  EXPECT_EQ(AnimationCurveTable::GetValue(8, 1), 0);
}

// Stickers add their own amounts, named items none; no item is usable or wearable; only the named
// items have icons, the coins, the premium currency and its bundles their own.
TEST(FixedTables, ItemRowsAndIcons) {
  constexpr std::array<int, 25> kStickerAmounts{5, 5, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1,
                                                5, 5, 2, 5, 3, 2, 1, 1, 1, 1, 1, 0};
  // The loop reads up to row 505, so a shorter table has to stop the test before it.
  ASSERT_EQ(GDAT::item_dat_tbl.size(), 506u);
  for (int item = 0; item < 506; ++item) {
    SCOPED_TRACE(item);
    const auto& row = GDAT::item_dat_tbl[item];
    EXPECT_EQ(row.flags, 0x80);
    EXPECT_EQ(row.effect, 0);
    EXPECT_EQ(row.amount, item < 25 ? kStickerAmounts[item] : item < 400 ? 1 : -1);
    // The single items are tested before the range because they lie inside it: 498 to 501 have
    // icons of their own, the rest of 400 to 501 share 259. Items 502 to 505 have none, like those
    // below 400.
    const int icon = item == 500                                 ? 187
                     : item == 498 || item == 499 || item == 501 ? 188
                     : item >= 400 && item < 502                 ? 259
                                                                 : 0;
    EXPECT_EQ(get_item_icon(item), icon);
  }
  // An item number outside the table gets no icon, whether it is negative, just past the last row
  // or far beyond it.
  for (int item : {-1, 506, 9999}) EXPECT_EQ(get_item_icon(item), 0) << item;
}

}  // namespace
}  // namespace cathedrion
