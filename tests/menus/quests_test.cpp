#include <gtest/gtest.h>

#include <string>

#include "data/monster_look_tables.h"
#include "menus/collections/monsters.h"
#include "menus/home/quest_screen.h"
#include "menus/home/quests.h"
#include "pictures/widgets.h"
#include "script/messages/history.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

constexpr int kFirstOffer = 136;
constexpr int kFirstOrdinary = 130;

class Quests : public GameTest {
 protected:
  Quests() { game_data_init(game); }

  void SetState(int quest, int state) {
    app.scr_flg[flag::kQuests + quest] = static_cast<int8_t>(state);
  }
};

TEST_F(Quests, TheCurrentQuestFallsBackToTheLastTwoCleared) {
  EXPECT_EQ(get_now_quest(app.scr_flg, 0), -1);
  SetState(33, quest_state::kCleared);
  EXPECT_EQ(get_now_quest(app.scr_flg, 0), 33);
  SetState(120, quest_state::kCleared);  // in no list, yet it is the answer
  EXPECT_EQ(get_now_quest(app.scr_flg, 0), 120);
  SetState(5, quest_state::kActive);
  EXPECT_EQ(get_now_quest(app.scr_flg, 0), 5);
  SetState(kFirstOrdinary, quest_state::kActive);
  EXPECT_EQ(get_now_quest(app.scr_flg, 1), kFirstOrdinary);
}

TEST_F(Quests, EachTabListsItsOwnKnownQuestsAndStartsOnTheFirstOpenOne) {
  for (const int tab : {0, 1, 2, 3}) EXPECT_EQ(GetQuestListData(game, tab).length, 0) << tab;

  SetState(0, quest_state::kRewarded);
  SetState(1, quest_state::kCleared);
  SetState(2, quest_state::kActive);
  SetState(kFirstOrdinary, quest_state::kActive);
  SetState(kFirstOffer, quest_state::kActive);
  menu_set_quest_list(game, QuestMenuData::TAB_MAIN);
  EXPECT_EQ(game.listData.length, 3);
  EXPECT_EQ(game.scrollData.idx, 2);
  SetState(2, quest_state::kCleared);
  EXPECT_EQ(GetNowQuestIndex(game), 0);  // all cleared

  const ListData quests = GetQuestListData(game, QuestMenuData::TAB_SUB);
  const ListData offers = GetQuestListData(game, QuestMenuData::TAB_OFFER);
  ASSERT_EQ(quests.length, 1);
  ASSERT_EQ(offers.length, 1);
  EXPECT_EQ(quests.have_item_list[0], kFirstOrdinary);
  EXPECT_EQ(offers.have_item_list[0], kFirstOffer);
}

TEST_F(Quests, NamesAndTextsFollowTheState) {
  EXPECT_EQ(GetQuestName(game, -1), u"？？？");
  EXPECT_EQ(GetQuestDescription(game, -1), TextLines(3));
  EXPECT_EQ(GetSubQuestNo(164), 9);
  EXPECT_EQ(GetQuestName(game, 137).substr(0, 3), u"０７.");
  for (const auto& [state, text] : {std::pair{0, u"(未達成)"},
                                    {1, u"(未達成)"},
                                    {2, u"(報酬受け取り可)"},
                                    {3, u"(達成済み)"}}) {
    SetState(kFirstOrdinary, state);
    EXPECT_EQ(GetSubQuestText(game, kFirstOrdinary), text) << state;
  }
  SetState(kFirstOrdinary, quest_state::kCleared);
  EXPECT_EQ(GetQuestClearIcon(game, kFirstOrdinary), ptn::kHalfStar);
  SetState(1, quest_state::kCleared);
  EXPECT_EQ(GetQuestClearIcon(game, 1), ptn::kFullStar);
}

// Each side quest's condition holds once its counter reaches its own threshold, and the one with
// a labyrinth flag only once that flag is set as well.
TEST_F(Quests, ASideQuestIsMetAtItsOwnThreshold) {
  const struct {
    int quest, threshold, labyrinth_flag;
  } cases[] = {{0, 30, 0},  {3, 10, 191}, {12, 40, 0}, {15, 40, 0}, {19, 40, 0},
               {25, 50, 0}, {28, 50, 0},  {32, 50, 0}, {33, 50, 0}, {34, 98, 0}};
  for (const auto& c : cases) {
    int16_t& counter = app.scr_hensu[var::kSubQuestProgress + c.quest];
    counter = static_cast<int16_t>(c.threshold - 1);
    if (c.labyrinth_flag != 0) app.scr_hensu[c.labyrinth_flag] = 1;
    EXPECT_FALSE(SubQuestClearCheck(game, c.quest)) << c.quest;
    counter = static_cast<int16_t>(c.threshold);
    EXPECT_TRUE(SubQuestClearCheck(game, c.quest)) << c.quest;
    if (c.labyrinth_flag == 0) continue;
    app.scr_hensu[c.labyrinth_flag] = 0;
    EXPECT_FALSE(SubQuestClearCheck(game, c.quest)) << c.quest << " without its flag";
  }
}

TEST_F(Quests, ConditionsCountFinishedQuestsAndMarkOnlyTheRowsAfterTheMainOnes) {
  app.scr_hensu[var::kSubQuestProgress] = 99;
  app.scr_hensu[var::kSubQuestProgress + 1] = 98;
  EXPECT_EQ(get_quest_clear_num(game), 1);

  // Side quests 0, 1 and 3 hold at 30 of their counters; 2 does not. The quest screen marks the
  // flag of the row after the main quests, any positive state; the side quests' own flags stay,
  // since whether one may be reported is left to the scripts.
  for (const int quest : {0, 1, 2, 3})
    app.scr_hensu[var::kSubQuestProgress + quest] = quest == 2 ? 29 : 30;
  app.scr_hensu[191] = 1;  // the labyrinth flag of side quest 3
  const int kAfterMain = GDAT::kMainQuestCount;
  SetState(kAfterMain, quest_state::kActive);
  SetState(kAfterMain + 1, quest_state::kRewarded);
  SetState(kAfterMain + 2, quest_state::kActive);
  SetState(kFirstOrdinary, quest_state::kActive);
  SetState(kFirstOrdinary + 3, quest_state::kActive);
  UpdateSubQuestClearFlag(game);
  EXPECT_EQ(QuestState(game, kAfterMain), quest_state::kCleared);
  EXPECT_EQ(QuestState(game, kAfterMain + 1), quest_state::kCleared);
  EXPECT_EQ(QuestState(game, kAfterMain + 2), quest_state::kActive);
  EXPECT_EQ(QuestState(game, kAfterMain + 3), quest_state::kHidden);
  EXPECT_EQ(QuestState(game, kFirstOrdinary), quest_state::kActive);
  EXPECT_EQ(GetSubQuestText(game, kFirstOrdinary), u"(未達成)");
  EXPECT_EQ(QuestState(game, kFirstOrdinary + 3), quest_state::kActive);

  const GDAT::SubQuestCondition unknown[] = {{7, 0, 0}};
  EXPECT_FALSE(GetSubQuestValue(game, unknown));
}

// Some side quest that is not yet rewarded has its condition met, whether it was offered or not.
TEST_F(Quests, AnySideQuestMetCountsThoseNotYetRewarded) {
  EXPECT_FALSE(SubQuestClearCheckAny(game, false));
  app.scr_hensu[var::kSubQuestProgress + 1] = 30;
  for (const auto& [state, met] : {std::pair{quest_state::kHidden, true},
                                   {quest_state::kActive, true},
                                   {quest_state::kCleared, true},
                                   {quest_state::kRewarded, false}}) {
    SetState(kFirstOrdinary + 1, state);
    EXPECT_EQ(SubQuestClearCheckAny(game, true), met) << state;
  }
}

// While the message log lies over the screen, a drag anywhere on it scrolls the log, the top band
// included.
TEST_F(Quests, TheMessageLogOverTheQuestScreenTakesTheWholeScreen) {
  menu_quest_init(game);
  app.menu_memo_jump = true;
  rireki_init(game);
  menu_quest_draw(game);
  for (const Pos2Int point : {Pos2Int{568, 10}, Pos2Int{2, 320}, Pos2Int{1130, 630}})
    EXPECT_TRUE(game.sys_button_key[KEY_DIR_0].Holds(point)) << point.x << "," << point.y;
}

// Kind 9 counts the monsters that have been met, whether or not their entry was opened since.
TEST_F(Quests, MonstersSeenCountTheSeenBitsAlone) {
  const GDAT::SubQuestCondition two_seen[] = {{9, 0, 2}};
  const int first = GDAT::mon_zukan_narabi_tbl2[1];
  const int second = GDAT::mon_zukan_narabi_tbl2[2];
  mon_zukan_set(game, first);
  EXPECT_EQ(get_zukan_num(game), 1);
  byte_bit_set(app.scr_flg, flag::kMonstersSeen, flag::kMonstersSeenBytes, 2 * second + 1, true);
  EXPECT_EQ(get_zukan_num(game), 1) << "viewed but never met";
  EXPECT_FALSE(GetSubQuestValue(game, two_seen));
  mon_zukan_set(game, second);
  EXPECT_EQ(get_zukan_num(game), 2);
  EXPECT_TRUE(GetSubQuestValue(game, two_seen));
}

TEST_F(Quests, ASixthStoryNoticeInAFrameIsLost) {
  for (int i = 0; i < 6; ++i) story_notify_req(game, u"題", std::u16string(1, u'0' + i));
  EXPECT_EQ(game.story_notify_cnt, 5);
  EXPECT_EQ(game.story_notify_msg[4], u"4");
}

TEST_F(Quests, TheDailyExclusionListHoldsOnlyItsMarker) {
  EXPECT_TRUE(dailyQuestExclusionChk(-50));
  EXPECT_FALSE(dailyQuestExclusionChk(0));
}

}  // namespace
}  // namespace cathedrion
