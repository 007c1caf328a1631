#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/hud/enemy_panels.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "data/monster_tables.h"
#include "economy/secret_room.h"
#include "menus/collections/monsters.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "support/widget_fixture.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

constexpr int kSeenFlags = 1449;

class MonsterBook : public WidgetTest {
 protected:
  bool Shows(std::u16string_view text) {
    return engine_->drawn_text().find(text) != std::u16string::npos;
  }
};

// A monster counts as seen by its even bit only; a heading or other negative number never does.
TEST_F(MonsterBook, OnlyTheSeenBitMakesAMonsterSeen) {
  const int monster = 7;
  struct Case {
    int id;
    int bit;  // set before the question, -1 none
    bool seen;
  };
  for (const Case& c : {Case{monster, -1, false}, Case{monster, 2 * monster + 1, false},
                        Case{monster, 2 * monster, true}, Case{-1, 0, false}, Case{-2, 0, false},
                        Case{-17, 0, false}}) {
    std::fill_n(app.scr_flg.begin() + kSeenFlags, 118, 0);
    if (c.bit >= 0) byte_bit_set(app.scr_flg, kSeenFlags, 118, c.bit, 1);
    EXPECT_EQ(IsEmyZukanTouroku(game, c.id), c.seen) << c.id << " " << c.bit;
    EXPECT_EQ(IsZukanShowFlag(game, c.id), c.seen) << c.id << " " << c.bit;
  }
  std::fill_n(app.scr_flg.begin() + kSeenFlags, 118, 0);
  mon_zukan_set(game, monster);
  EXPECT_EQ(byte_bit_get(app.scr_flg, kSeenFlags, 118, 2 * monster), 1);
  EXPECT_TRUE(IsEmyZukanTouroku(game, monster));
}

// The list has a row for every entry of the order, headings included, each with value 0; the
// order puts 16 headings on their rows and 179 monsters under them.
TEST_F(MonsterBook, TheListHoldsEveryEntryOfTheOrder) {
  const ListData list = GetZukanListData();
  ASSERT_EQ(list.length, 195);
  ASSERT_EQ(std::ssize(GDAT::mon_zukan_narabi_tbl2), 195);
  std::vector<int> headings;
  for (int row = 0; row < list.length; ++row) {
    EXPECT_EQ(list.have_item_list[row], GDAT::mon_zukan_narabi_tbl2[row]) << row;
    EXPECT_EQ(list.shop_item_list[row], 0) << row;
    EXPECT_EQ(list.shop_buy_num_list[row], 0) << row;
    EXPECT_NE(GDAT::mon_zukan_narabi_tbl2[row], 0) << row;
    if (GDAT::mon_zukan_narabi_tbl2[row] < 0) {
      EXPECT_EQ(GDAT::mon_zukan_narabi_tbl2[row], -2 - std::ssize(headings)) << row;
      headings.push_back(row);
    }
  }
  EXPECT_EQ(headings,
            (std::vector<int>{0, 3, 15, 26, 38, 48, 59, 70, 81, 93, 105, 118, 152, 169, 181, 191}));
}

// The icon of a skill, for the list of a monster's skills (-1) and for each planned action.
TEST_F(MonsterBook, ASkillIconFollowsTheActionAndTheSkillsRow) {
  const auto expected = [](int skill, int action) {
    if (action != -1 && action != battle_action::kSkill)
      return action == battle_action::kEscape ? 673 : 654;
    const GDAT::CardRow& row = GDAT::skill_data_tbl[skill];
    if (row.effect_b == 63 || row.effect_a == 243) return 673;
    if (row.kind == 12 || row.kind == 13) return row.effect_a == 4 ? 673 : 655;
    if (row.kind == 11) return 656;
    if (row.kind == 7) return 754;
    if (row.kind == 8) return 751;
    return 654;
  };
  int checked = 0;
  for (int skill = 0; skill < std::ssize(GDAT::skill_data_tbl); ++skill) {
    for (const int action : {-1, 0, 1, 2, battle_action::kSkill, 4, battle_action::kEscape}) {
      EXPECT_EQ(GetZukanSkillIcon(skill, action), expected(skill, action))
          << "skill " << skill << ", action " << action;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// The cursor skips the headings: up from the first monster wraps to the last row, down from it
// wraps to the first monster, and a step onto a heading goes one row further.
TEST_F(MonsterBook, TheCursorStepsOverHeadingsAndWraps) {
  set_zukan_list(game);
  const int last = game.listData.length - 1;
  struct Case {
    int from;
    int64_t held;
    int to;
  };
  for (const Case& c :
       {Case{1, _KEY_DIR_UP, last}, Case{last, _KEY_DIR_DOWN, 1}, Case{4, _KEY_DIR_UP, 2},
        Case{2, _KEY_DIR_DOWN, 4}, Case{5, _KEY_DIR_UP, 4}, Case{192, _KEY_DIR_UP, 190}}) {
    game.scrollData.idx = c.from;
    app.joyCnt = c.held;
    app.joyTrg = 0;
    app.joyOldOffTrg = 0;
    EXPECT_EQ(zukan_list_ctrl(game, game.listData, game.scrollData, ZukanMenuData::GetKeyData()),
              ListData::RESULT_NONE)
        << c.from;
    EXPECT_EQ(game.scrollData.idx, c.to) << c.from << " " << c.held;
  }
  app.joyCnt = 0;
}

// An area heading names its area once one of its monsters is seen, or with every labyrinth open;
// the last area always.
TEST_F(MonsterBook, AnAreaIsNamedOnceItIsKnown) {
  set_zukan_list(game);
  const ListData& list = game.listData;
  EXPECT_FALSE(IsZukanShowMap(game, list, 0));
  EXPECT_EQ(GetZukanLabelName(game, list, 0), u"未発見のエリア");
  EXPECT_TRUE(IsZukanShowMap(game, list, 191));
  EXPECT_EQ(GetZukanLabelName(game, list, 191), u"その他");
  mon_zukan_set(game, list.have_item_list[2]);
  EXPECT_TRUE(IsZukanShowMap(game, list, 0));
  EXPECT_EQ(GetZukanLabelName(game, list, 0), u"ビギナーズ洞窟");
  EXPECT_FALSE(IsZukanShowMap(game, list, 3));
  SetHimituValue(game, HimituMenuData::HIMITU_DUNGEON_OPEN, 1);
  for (const int heading : {3, 15, 26, 38, 48, 59, 70, 81, 93, 105, 118, 152, 169, 181})
    EXPECT_TRUE(IsZukanShowMap(game, list, heading)) << heading;
}

// The older heading row draws the name it is given.
TEST_F(MonsterBook, TheOlderHeadingRowShowsItsName) {
  screen = [&] { zukan_map_button_draw(game, u"テスト洞窟", 100, 200, 400); };
  Frames();
  EXPECT_TRUE(Shows(u"テスト洞窟"));
}

}  // namespace
}  // namespace cathedrion
