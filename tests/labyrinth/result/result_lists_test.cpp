/*
 * Turns the relics and cards held in a run into ListData rows and checks the ids, values, order
 * and scroll layout that come out. The tests write the run's variables in app.scr_hensu, call the
 * list builders or set_dungeon_result_list, then read have_item_list for the id of a row and
 * shop_item_list for its value. Relic counts share one block of variables, so each test zeroes
 * that block before setting its own counts.
 */
#include <gtest/gtest.h>

#include "data/relic_tables.h"
#include "labyrinth/result/result_screen.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"
#include "shell/vocabulary/variables.h"
#include "support/game_fixture.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"

namespace cathedrion {
namespace {

class ResultListsTest : public GameTest {};

// The value a relic lists with, or -1 when it is not listed.
int ValueOf(const ListData& list, int relic_id) {
  // The search stops at length, because the arrays can be longer than the part in use.
  for (int row = 0; row < list.length; ++row)
    if (list.have_item_list[row] == relic_id) return list.shop_item_list[row];
  return -1;
}

// The one-use relics list with the spent mark once used; every other relic with its count, since no
// relic of this data starts a counter above 0.
TEST_F(ResultListsTest, SpentOneUseRelicsListAsSpentAndOthersWithTheirCount) {
  struct Case {
    int id, use_var, use_value, count, expected;
  };
  // The value that marks a relic as spent differs: 132 is spent at 2 but not at 1, while 134 and
  // 139 are spent at 1. Relic 139 at 2 still lists its count, so the test is for equality, not for
  // 1 or more. Relic 5 lists 3 although the variable of 139 says used.
  const Case cases[] = {
      {132, var::kRelicFloorCount, 2, 1, 997},    {132, var::kRelicFloorCount, 1, 1, 1},
      {134, var::kRareFloorRelicUsed, 1, 1, 997}, {134, var::kRareFloorRelicUsed, 0, 2, 2},
      {139, var::kWipeOutRelicUsed, 1, 1, 997},   {139, var::kWipeOutRelicUsed, 2, 1, 1},
      {5, var::kWipeOutRelicUsed, 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Without this reset the relic of the case before would still be held, and the length check of
    // 1 would fail.
    for (int id = 0; id < kRelicCount; ++id) app.scr_hensu[var::kRunRelicCounts + id] = 0;
    app.scr_hensu[var::kRelicFloorCount] = app.scr_hensu[var::kRareFloorRelicUsed] =
        app.scr_hensu[var::kWipeOutRelicUsed] = 0;
    app.scr_hensu[var::kRunRelicCounts + c.id] = c.count;
    // Must follow the reset, which zeroes this same variable.
    app.scr_hensu[c.use_var] = c.use_value;
    for (const ListData& list : {GetDungeonHihouList(game), GetDungeonResultHihouListData(game)}) {
      EXPECT_EQ(list.length, 1);
      EXPECT_EQ(ValueOf(list, c.id), c.expected);
    }
  }
}

// Relic 164 is written first, so the order has to come from the ids. A count of -1 is as unheld as
// 0, which leaves 0, 50 and 164.
TEST_F(ResultListsTest, RelicsListInIdOrderWithoutTheUnheld) {
  for (int id = 0; id < kRelicCount; ++id) app.scr_hensu[var::kRunRelicCounts + id] = 0;
  app.scr_hensu[var::kRunRelicCounts + 164] = 1;
  app.scr_hensu[var::kRunRelicCounts + 0] = 1;
  app.scr_hensu[var::kRunRelicCounts + 50] = 2;
  app.scr_hensu[var::kRunRelicCounts + 51] = -1;
  const ListData list = GetDungeonResultHihouListData(game);
  ASSERT_EQ(list.length, 3);
  EXPECT_EQ(list.have_item_list[0], 0);
  EXPECT_EQ(list.have_item_list[1], 50);
  EXPECT_EQ(list.have_item_list[2], 164);
  // The array has 165 entries with three rows in use, so readers must stop at length, not at
  // size().
  EXPECT_EQ(list.have_item_list.size(), 165);
}

TEST_F(ResultListsTest, EachViewOfEachTabTakesItsListAndLayout) {
  // The deck holds 30 before 10, yet key 10 is expected first: the card list does not keep deck
  // order.
  app.scr_hensu[var::kRunDeckSize] = 2;
  app.scr_hensu[var::kRunDeck] = 30;
  app.scr_hensu[var::kRunDeck + 1] = 10;
  for (int id = 0; id < kRelicCount; ++id) app.scr_hensu[var::kRunRelicCounts + id] = 0;
  app.scr_hensu[var::kRunRelicCounts + 7] = 1;
  const LayoutData& layouts = LayoutData::Get();
  struct Case {
    int phase, tab;
    const ScrollLayoutData* layout;
    int first_key, length;
  };
  // Phase 0 uses one layout for both tabs, while phase 1 has a layout for each tab.
  const Case cases[] = {
      {0, 0, &layouts.dungeonResultMenuData.listData, 10, 2},
      {0, 1, &layouts.dungeonResultMenuData.listData, 7, 1},
      {1, 0, &layouts.cardMenuData.listData, 10, 2},
      {1, 1, &layouts.hihouMenuData.listData, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase * 10 + c.tab);
    // Stale scroll values, so the checks below show that the call resets them.
    game.scrollData.idx = 5;
    game.scrollData.pos = 99;
    set_dungeon_result_list(game, c.phase, c.tab);
    ASSERT_EQ(game.listData.length, c.length);
    EXPECT_EQ(game.listData.have_item_list[0], c.first_key);
    const ScrollData fresh = CreateScrollData(0, game.listData, *c.layout, 0);
    EXPECT_EQ(game.scrollData.idx, 0);
    EXPECT_EQ(game.scrollData.pos, fresh.pos);
    EXPECT_EQ(game.scrollData.btn_size, fresh.btn_size);
    EXPECT_EQ(game.scrollData.margin, fresh.margin);
    EXPECT_EQ(game.scrollData.list_size, fresh.list_size);
  }
}

}  // namespace
}  // namespace cathedrion
