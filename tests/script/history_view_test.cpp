#include <gtest/gtest.h>

#include <algorithm>

#include "message_fixture.h"
#include "platform/input/key_ids.h"
#include "script/messages/message_text.h"
#include "ui/layout/collection_layouts.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

// The arrows move the first row of an open history by one with wrap-around, left and right by a
// page of seven that stops at the ends, and the row's pixel scroll follows; the view waits two
// frames after it opens, and its back key closes it.
TEST_F(MessageTest, TheHistoryViewScrollsByArrowsAndPagesAndClosesOnBack) {
  constexpr int kEntries = 40;
  for (int i = 0; i < kEntries; ++i) msg_rireki_set(game, NumKeta(i, 3), true);
  const int last = kEntries - LayoutData::Get().m_questMenuLayoutData.rirekiData.DISP_MAX + 2;
  ASSERT_GT(last, 14);
  app.isEventRirekiDraw = true;
  rireki_init(game);
  ScrollData& scroll = game.rirekiScrollData;
  const auto step = [&](int64_t held, int64_t released = 0) {
    app.joyCnt = app.joyTrg = held;
    app.joyOldOffTrg = released;
    rireki_ctrl(game);
    app.joyCnt = app.joyTrg = app.joyOldOffTrg = 0;
  };

  const int opened_at = scroll.idx;
  step(_KEY_DIR_DOWN);
  step(_KEY_DIR_DOWN);
  EXPECT_EQ(scroll.idx, opened_at) << "two frames of waiting";

  struct Case {
    int from;
    int64_t key;
    int to;
  };
  for (const auto& [from, key, to] : {Case{5, _KEY_DIR_DOWN, 6},
                                      {5, _KEY_DIR_UP, 4},
                                      {0, _KEY_DIR_UP, last},
                                      {last, _KEY_DIR_DOWN, 0},
                                      {3, _KEY_DIR_RIGHT, 10},
                                      {last - 3, _KEY_DIR_RIGHT, last},
                                      {last, _KEY_DIR_RIGHT, 0},
                                      {10, _KEY_DIR_LEFT, 3},
                                      {3, _KEY_DIR_LEFT, 0},
                                      {0, _KEY_DIR_LEFT, last}}) {
    SCOPED_TRACE(testing::Message() << "from " << from << ", keys " << key);
    scroll.idx = from;
    scroll.pos = from * scroll.margin;
    step(key);
    EXPECT_EQ(scroll.idx, to);
    EXPECT_EQ(scroll.pos, to * scroll.margin);
    EXPECT_EQ(app.sftKeyChg, soft_key_label::kBack);
  }

  step(0, _KEY_DIR_SOFT1);
  EXPECT_FALSE(app.isEventRirekiDraw) << "closed";
}

// The same cursor serves lists whose first row does not start at 0: a page back past the first
// row lands on 0, and a list with nothing to scroll never moves.
TEST_F(MessageTest, TheListCursorKeepsToItsRowsAndLandsOnZeroPastTheFirst) {
  struct Case {
    int idx, min, max, skip;
    int64_t keys;
    int want;
  };
  for (const auto& [idx, min, max, skip, keys, want] :
       {Case{5, 2, 9, 7, _KEY_DIR_UP, 4}, Case{2, 2, 9, 7, _KEY_DIR_UP, 9},
        Case{9, 2, 9, 7, _KEY_DIR_DOWN, 2}, Case{5, 2, 9, 7, _KEY_DIR_LEFT, 0},
        Case{2, 2, 9, 7, _KEY_DIR_LEFT, 9}, Case{9, 2, 9, 7, _KEY_DIR_RIGHT, 2},
        Case{4, 2, 9, 3, _KEY_DIR_RIGHT, 7}, Case{8, 2, 9, 3, _KEY_DIR_RIGHT, 9},
        Case{0, 0, 0, 7, _KEY_DIR_DOWN, 0}, Case{3, 0, -1, 7, _KEY_DIR_UP, 3},
        Case{5, 2, 9, 7, _KEY_DIR_UP | _KEY_DIR_DOWN, 4}, Case{5, 2, 9, 7, 0, 5}}) {
    app.joyCnt = keys;
    EXPECT_EQ(GetScrollListKeyMove(game, idx, min, max, skip), want)
        << idx << " in " << min << ".." << max << ", keys " << keys;
  }
  app.joyCnt = 0;
  for (const int mode : {-1, 0, 1, 2, 3}) EXPECT_FALSE(hp_history_btn_chk(game, mode)) << mode;
}

// A page gives its speaker and its lines, but not a line of one space; an event names a speaker
// only when the speaker changes.
TEST_F(MessageTest, TheHistoryNamesSpeakersOnceAndSkipsBlankLines) {
  app.name_win_cod = 7;
  app.save_now_scr_msg = {};
  app.save_now_scr_msg[0] = u"ティア";
  app.save_now_scr_msg[1] = u" ";
  app.save_now_scr_msg[2] = u"一";
  app.now_scr_msg[3] = u"残り";
  msg_rireki_set(game);
  ASSERT_EQ(app.scr_keep_msg_idx, 2);
  EXPECT_EQ(app.scr_keep_msg[0], u"ティア");
  EXPECT_EQ(app.scr_keep_name_idx[0], 7);
  EXPECT_EQ(app.scr_keep_msg[1], u"一");
  EXPECT_EQ(app.scr_keep_name_idx[1], -1);
  EXPECT_EQ(app.keep_scr_name_idx, 7);
  EXPECT_TRUE(app.save_now_scr_msg[0].empty());
  EXPECT_TRUE(app.save_now_scr_msg[2].empty());
  EXPECT_TRUE(app.now_scr_msg[3].empty());

  msg_rireki_set(game, u"ティア", 7, true, true);
  EXPECT_EQ(app.scr_keep_msg_idx, 2) << "the same speaker again";
  msg_rireki_set(game, u"ロウ", 4, true, true);
  msg_rireki_set(game, u"二", true);
  ASSERT_EQ(app.scr_keep_msg_idx, 4);
  EXPECT_EQ(app.scr_keep_msg[2], u"ロウ");
  EXPECT_EQ(app.scr_keep_name_idx[2], 4);
  EXPECT_EQ(app.scr_keep_name_idx[3], -1);
  EXPECT_EQ(app.keep_scr_name_idx, 4);
}

}  // namespace
}  // namespace cathedrion
