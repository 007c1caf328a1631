/*
 * Checks the older quest list functions, which read quest states from the script flags and fill a
 * shared array of rows in app. The fixture starts from new game data, and states or rows are then
 * written by hand. The walking and top-row functions answer with row positions, not quest numbers,
 * so set_quest_list has to run again after a state changes.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "data/quest_tables.h"
#include "menus/home/quest_screen.h"
#include "menus/home/quests.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class QuestLists : public GameTest {
 protected:
  QuestLists() { game_data_init(game); }

  void SetState(int quest, int state) {
    app.scr_flg[flag::kQuests + quest] = static_cast<int8_t>(state);
  }
};

// Walking stops at rows in state 1 and wraps at both ends: forward from row 1 passes the rewarded
// row 2 and stops at 3, and forward from 3 comes round to 0.
TEST_F(QuestLists, TheOldListsWalkTheRowsAndFindActiveQuests) {
  SetState(2, 1);
  SetState(5, 2);
  SetState(7, 3);
  SetState(9, 1);
  SetState(50, 1);  // not a main or side row
  set_quest_list(game, 0);
  ASSERT_EQ(app.have_item_list_max, 4);
  EXPECT_EQ(app.have_item_list[0], 2);
  EXPECT_EQ(app.have_item_list[3], 9);
  EXPECT_EQ(get_quest_num(game, true, 0), 4);
  EXPECT_EQ(get_quest_num(game, false, 0), 1);  // state 2 for main quests

  // rows: 2 (1), 5 (2), 7 (3), 9 (1)
  for (const auto& [from, forward, row] : {std::tuple{0, true, 3},
                                           {3, true, 0},
                                           {0, false, 3},
                                           {3, false, 0},
                                           {1, true, 3},
                                           {1, false, 0}})
    EXPECT_EQ(get_quest_no_end_num(game, from, forward), row) << from << forward;
  // With no active quest the top row falls back to a cleared one, then to a rewarded one, and is
  // -1 for an empty list.
  EXPECT_EQ(get_top_quest_no(game), 0);
  SetState(2, 0);
  SetState(9, 0);
  set_quest_list(game, 0);
  EXPECT_EQ(get_quest_no_end_num(game, 0, true), -1);
  EXPECT_EQ(get_top_quest_no(game), 0);  // quest 5, cleared
  SetState(5, 0);
  set_quest_list(game, 0);
  EXPECT_EQ(get_top_quest_no(game), 0);  // quest 7, rewarded
  SetState(7, 0);
  set_quest_list(game, 0);
  EXPECT_EQ(app.have_item_list_max, 0);
  EXPECT_EQ(get_top_quest_no(game), -1);

  SetState(130, 3);
  SetState(131, 2);
  SetState(164, 1);
  set_quest_list(game, 1);
  EXPECT_EQ(app.have_item_list_max, 3);
  // Quest 130 alone counts here; quest 131, at state 2, would count in the main list.
  EXPECT_EQ(get_quest_num(game, false, 1), 1);  // state 3 for side quests
}

TEST_F(QuestLists, TheOldRowTextNumbersSideQuestsFromTheFirst) {
  // The number is 137 - 130 + 1 = 8. A zero in shop_item_list hides the name.
  app.have_item_list[0] = 137;
  app.shop_item_list[0] = 0;
  EXPECT_EQ(GetQuestButtonText(game, 0), u"０８.？？？？？？？？");
  map_set_quest_list(game, 137);
  EXPECT_EQ(app.have_item_list_max, 1);
  EXPECT_EQ(app.shop_item_list[0], 1);
  EXPECT_EQ(app.selTab, 1);
  EXPECT_EQ(GetQuestButtonText(game, 0).substr(0, 3), u"０８.");
  EXPECT_GT(GetQuestButtonText(game, 0).size(), 3u);
}

TEST_F(QuestLists, UnknownKindsCountAsTheFailValue) {
  const GDAT::SubQuestCondition low[] = {{13, 0, -10000}};
  EXPECT_TRUE(GetSubQuestValue(game, low));
  // Item -1 counts as none owned, which meets a threshold of 0 but not of 1.
  const GDAT::SubQuestCondition no_item[] = {{2, -1, 0}};
  EXPECT_TRUE(GetSubQuestValue(game, no_item));
  const GDAT::SubQuestCondition one_item[] = {{2, -1, 1}};
  EXPECT_FALSE(GetSubQuestValue(game, one_item));
  EXPECT_FALSE(SubQuestClearCheck(game, 35));
  EXPECT_FALSE(SubQuestClearCheck(game, -1));
}

}  // namespace
}  // namespace cathedrion
