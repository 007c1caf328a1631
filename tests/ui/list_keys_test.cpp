/*
 * Feeds released keys and tap positions straight into the game state and checks what the list,
 * button and tab functions answer, without drawing a screen. The fixture fills the layout and the
 * scroll data by hand, so the two must be kept in agreement.
 */
#include "engine/system/input_feed.h"
#include "platform/input/key_ids.h"
#include "support/game_fixture.h"
#include "ui/lists/list_control.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

// Two columns of 80 x 30 cells at a pitch of 90 x 40, the first at (110, 70).
class ListKeysTest : public GameTest {
 protected:
  // The first cell's corner is main plus btn: 100 + 10 and 50 + 20. The clip offset of 7 is there
  // to prove that it is not added. A clip size of 120 at a pitch of 40 shows three rows of two,
  // hence DISP_MAX = 6.
  ListKeysTest() : list(10) {
    for (int i = 0; i < 10; ++i) list.Add(i, 0, 0);
    layout.main = {100, 50, 300, 300};
    layout.clip = {0, 7, 0, 0};
    layout.btn = {10, 20, 80, 30};
    layout.margin = {90, 40};
    layout.DISP_MAX = 6;
    layout.X_MAX = 2;
    scroll.X_MAX = 2;
    scroll.margin = 40;
    scroll.btn_size = 30;
    scroll.clip_size = 120;
    scroll.length = 10;
  }

  ListData list;
  ScrollLayoutData layout;
  ScrollData scroll;
  const int64_t kRowKeys = KeyBit(KEY_DIR_0) | KeyBit(KEY_DIR_0 + 1);
};

TEST_F(ListKeysTest, TheTapPositionFindsTheVisibleCellLeavingTheBandOffsetOut) {
  struct Case {
    int x, y;
    int key;
  };
  // Far edges still belong to the cell: 110 + 80 = 190 and 70 + 30 = 100 hit key 0. Gaps belong to
  // none: x 195 lies between the columns, y 105 between the rows. y 72 would miss if the 7 were
  // added.
  for (const Case& c : {Case{110, 70, 0}, Case{190, 100, 0}, Case{150, 72, 0}, Case{200, 85, 1},
                        Case{280, 100, 1}, Case{150, 120, 2}, Case{195, 85, -1}, Case{150, 105, -1},
                        Case{150, 69, -1}, Case{109, 80, -1}}) {
    game.last_tap_x = c.x;
    game.last_tap_y = c.y;
    // The same key is released in every case, yet keys 0, 1 and 2 are found: a row key must be
    // released, but the tap position alone decides the cell.
    app.joyOldOffTrg = KeyBit(KEY_DIR_0 + 1);
    // Starts at a value that no cell has, to show that a miss writes -1 instead of leaving the
    // variable alone.
    int key = 99;
    EXPECT_EQ(GetTapListButton(game, list, scroll, layout, kRowKeys, key), c.key != -1)
        << c.x << "," << c.y;
    EXPECT_EQ(key, c.key) << c.x << "," << c.y;
  }
}

TEST_F(ListKeysTest, TheCellsFollowTheScrollAndNeedAReleasedRowKey) {
  scroll.pos = 45;
  const int first = scroll.GetStartIdx();
  ASSERT_EQ(first % 2, 0);
  // The first visible cell's top edge lies `pos` above its place in the unscrolled list.
  game.last_tap_x = 115;
  // One pixel inside the top edge. With first = 2 that is 70 + 40 - 45 + 1 = 66. The answer is key
  // 0, counted from the first visible cell, so a caller adds the start index.
  game.last_tap_y = 70 + (first / 2) * 40 - 45 + 1;
  app.joyOldOffTrg = KeyBit(KEY_DIR_0);
  int key = 99;
  EXPECT_TRUE(GetTapListButton(game, list, scroll, layout, kRowKeys, key));
  EXPECT_EQ(key, 0);
  // The position is still good; what fails is the key: none, one outside kRowKeys, or the select
  // key.
  for (const int64_t released : {int64_t{0}, KeyBit(KEY_DIR_0 + 5), _KEY_DIR_SELECT}) {
    app.joyOldOffTrg = released;
    key = 99;
    EXPECT_FALSE(GetTapListButton(game, list, scroll, layout, kRowKeys, key)) << released;
    EXPECT_EQ(key, -1) << released;
  }
}

TEST_F(ListKeysTest, TheExplainAndSynthesisButtonsAnswerTheirKeyOrPadButtonThree) {
  struct Case {
    int64_t released;
    bool setumei, gousei;
  };
  Step();
  for (const Case& c :
       {Case{KeyBit(KEY_DIR_11), true, false}, Case{KeyBit(KEY_DIR_15), false, true},
        Case{KeyBit(KEY_DIR_12), false, false}, Case{0, false, false}}) {
    app.joyOldOffTrg = c.released;
    EXPECT_EQ(OnSetumei(game), c.setumei) << c.released;
    EXPECT_EQ(OnGousei(game), c.gousei) << c.released;
  }
  // Clears the released keys, so that the answers below can come from the pad alone. The two
  // functions have separate keys, 11 and 15, but share this pad button, and one press makes both
  // true.
  app.joyOldOffTrg = 0;
  engine_->input().SetPadButton(engine::JoystickButton::kY, true);
  Step();
  EXPECT_TRUE(OnSetumei(game));
  EXPECT_TRUE(OnGousei(game));
}

TEST_F(ListKeysTest, TabKeysWrapSidewaysAndReportUpAndDown) {
  struct Case {
    int64_t keys;
    int tab_before, tab_after, answer;
  };
  // With four tabs, left from 0 gives 3 and right from 3 gives 0. Up and down leave the tab and
  // answer -1 or 1. When left and up come together, left wins: the tab moves and the answer is 0.
  for (const Case& c :
       {Case{_KEY_DIR_LEFT, 0, 3, 0}, Case{_KEY_DIR_LEFT, 2, 1, 0}, Case{_KEY_DIR_RIGHT, 3, 0, 0},
        Case{_KEY_DIR_RIGHT, 1, 2, 0}, Case{_KEY_DIR_UP, 2, 2, -1}, Case{_KEY_DIR_DOWN, 2, 2, 1},
        Case{_KEY_DIR_LEFT | _KEY_DIR_UP, 1, 0, 0}, Case{_KEY_DIR_SELECT, 1, 1, 0},
        Case{0, 1, 1, 0}}) {
    app.joyTrg = c.keys;
    app.joyCnt = 0;
    int tab = c.tab_before;
    EXPECT_EQ(tab_ctrl(game, 4, tab), c.answer) << c.keys << " " << c.tab_before;
    EXPECT_EQ(tab, c.tab_after) << c.keys << " " << c.tab_before;
  }
}

}  // namespace
}  // namespace cathedrion
