/*
 * Carries out a message's pending jumps one at a time: calls and returns, moves to another event,
 * warps to another map and plain page turns. The tests open a text, put the request into the
 * shared app fields and call msg_jmp_chk or next_msg_set directly, so no frame runs in between.
 * Expected places come from chk_scr_msg rather than from written-out offsets.
 */
#include <gtest/gtest.h>

#include "script/message_fixture.h"
#include "script/messages/message_step.h"
#include "script/messages/message_text.h"

namespace cathedrion {
namespace {

class MessageJumpTest : public MessageTest {
 protected:
  // Starts uin_cnt and sel_idx above 0 so that a test can see the jump reset them. The warp test
  // fills the fields itself, since it needs a tile to arrive on.
  void Jump(int kind, int label, int map) {
    app.msg_jmp_flg = kind;
    app.msg_jmp_lavel = label;
    app.msg_jmp_map = map;
    app.msg_jmp_x = -1;
    app.uin_cnt = 4;
    app.sel_idx = 1;
    msg_jmp_chk(game);
  }
};

TEST_F(MessageJumpTest, ACallReturnsToThePageThatMadeIt) {
  Open(u"一\\K\n\\20\n二\\E\n\\10005\n三\\E");
  app.scr_hensu[var::kMap] = 3;
  const int caller = app.scr_msg_idx;
  const int depth = app.wk_scr_gosub_cnt;
  // Map 9 is not the current map 3, which a call has to ignore.
  Jump(msg_jump::kCall, 20, 9);
  EXPECT_EQ(app.scr_msg_idx, chk_scr_msg(game, kArea, 20));
  // A failed lookup gives -1, so this rules out two failures agreeing above.
  EXPECT_NE(app.scr_msg_idx, -1);
  EXPECT_EQ(app.wk_scr_gosub_cnt, depth + 1);
  // The count is the index of the top entry, so -1 means an empty stack.
  EXPECT_EQ(app.wk_scr_gosub[app.wk_scr_gosub_cnt], caller);
  EXPECT_EQ(app.msg_jmp_flg, 0);
  EXPECT_EQ(app.mes_worp_flg, 0) << "a call stays on its map";
  EXPECT_EQ(app.uin_cnt, 0);
  EXPECT_EQ(app.sel_idx, 0);

  Jump(msg_jump::kReturn, 0, 3);
  EXPECT_EQ(app.scr_msg_idx, caller);
  EXPECT_EQ(app.wk_scr_gosub_cnt, depth);
  EXPECT_EQ(app.msg_jmp_flg, 0);

  // With nothing to return to, the page stays.
  app.wk_scr_gosub_cnt = -1;
  app.scr_msg_idx = 1234;
  Jump(msg_jump::kReturn, 0, 3);
  EXPECT_EQ(app.scr_msg_idx, 1234);
  EXPECT_EQ(app.wk_scr_gosub_cnt, -1);
}

TEST_F(MessageJumpTest, AJumpToAnEventsMessageMarksThePreviousEventSeen) {
  Open(u"一\\K\n\\10005\n三\\E");
  app.scr_hensu[var::kMap] = 3;
  app.scr_hensu[var::kAutoEvent] = 7;
  // Event 7 has its seen flag at 237; label 10005 leads to event 5.
  app.scr_flg[230 + 7] = 0;
  Jump(msg_jump::kOnward, 10005, 3);
  EXPECT_EQ(app.scr_flg[230 + 7], 1);
  EXPECT_EQ(app.scr_hensu[var::kAutoEvent], 5);
  EXPECT_EQ(app.map_msg_eve, 5);
  EXPECT_EQ(app.scr_hensu[454], 9999) << "a jump within the map is done at once";
  EXPECT_EQ(app.scr_msg_idx, chk_scr_msg(game, kArea, 10005));

  // An event whose seen flag is not kept, and a label past the events.
  app.scr_hensu[var::kAutoEvent] = 112;
  app.scr_flg[230 + 112] = 0;
  Jump(msg_jump::kOnward, 10005, 3);
  EXPECT_EQ(app.scr_flg[230 + 112], 0);
  // As an event this would be 170; the 5 left by the jump before must stay.
  Jump(msg_jump::kOnward, 10170, 3);
  EXPECT_EQ(app.scr_hensu[var::kAutoEvent], 5);
  EXPECT_EQ(app.map_msg_eve, 5);
}

TEST_F(MessageJumpTest, AJumpToAnotherMapAsksForAWarp) {
  Open(u"一\\K\\E");
  app.scr_hensu[var::kMap] = 3;
  app.scr_hensu[var::kAutoEvent] = 9999;
  app.msg_jmp_muki = 2;
  app.msg_jmp_flg = msg_jump::kOnward;
  app.msg_jmp_lavel = 10004;
  app.msg_jmp_map = 21;
  app.msg_jmp_x = 4;
  app.msg_jmp_y = 7;
  app.uin_cnt = 4;
  msg_jmp_chk(game);
  EXPECT_EQ(app.scr_hensu[257], 6);
  EXPECT_EQ(app.worpFlg, 2);
  EXPECT_EQ(app.worpMap, 21);
  // Tiles measure 60 pixels: 4 becomes 240 and 7 becomes 420.
  EXPECT_EQ(app.worpPosX, 240);
  EXPECT_EQ(app.worpPosY, 420);
  EXPECT_EQ(app.worpMuki, 2);
  EXPECT_EQ(app.mes_worp_flg, 1);
  // The text has no header 10004, so the label is stored here instead of being looked up.
  EXPECT_EQ(app.scr_hensu[454], 10004);
  EXPECT_EQ(app.scr_hensu[var::kAutoEvent], 4);
  EXPECT_EQ(app.msg_jmp_flg, 0);
  EXPECT_EQ(app.uin_cnt, 0);
}

TEST_F(MessageJumpTest, APageTurnWithNoWaitOnlyStopsTheSpeedUp) {
  Open(u"一\\K\\E");
  // A positive speed drops to 0, while a negative one is left.
  for (const auto& [speed, want] : {std::pair{5, 0}, {0, 0}, {-3, -3}}) {
    app.scr_msg_wait = 0;
    app.scr_msg_spd = static_cast<int8_t>(speed);
    app.scr_now_chk_msg = 77;
    app.msg_jmp_flg = msg_jump::kReturn;
    app.mov_next_flg = 0;
    app.efe_draw_flg = 5;
    next_msg_set(game);
    EXPECT_EQ(app.scr_msg_spd, want) << speed;
    EXPECT_EQ(app.efe_draw_flg, 0) << speed;
    EXPECT_EQ(app.msg_null_flg, 1) << speed;
    EXPECT_EQ(app.scr_now_chk_msg, 77) << speed;
    EXPECT_EQ(app.msg_jmp_flg, msg_jump::kReturn) << "no jump is taken";
  }
  // A turn outside the field holds the reveal for two frames.
  app.gamPha = Phase::kHelpOpen;
  app.scr_msg_wait = 1;
  app.not_flip_cnt = 0;
  app.joy_wait = 0;
  app.msg_jmp_flg = 0;
  next_msg_set(game);
  EXPECT_EQ(app.not_flip_cnt, 2);
  EXPECT_EQ(app.joy_wait, 0);
  // With a wait set the turn goes through and forgets the header number, which the loop above saw
  // kept at 77.
  EXPECT_EQ(app.scr_now_chk_msg, -1);
}

}  // namespace
}  // namespace cathedrion
