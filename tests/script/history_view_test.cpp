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

}  // namespace
}  // namespace cathedrion
