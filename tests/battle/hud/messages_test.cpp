/*
 * Checks the battle's message line: how a request replaces the line before it, how its timer runs
 * down, and when it waits for a tap. BtlMessageReq stores the text and the time, and each
 * BtlMojiDraw both draws the line and moves moji_time on. The expected times are all 10 above the
 * requested ones, less what the draws have taken.
 */
#include "battle/hud/messages.h"

#include <string>
#include <utility>

#include "hud_fixture.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

using BattleMessagesTest = HudTest;

// The second request's 20 is logged as 30. The last one, with 0, leaves moji_time at 10 but does
// not displace the logged line.
TEST_F(BattleMessagesTest, ALineIsReplacedAndHiddenByATimeOfZero) {
  BtlMessageReq(game, u"古い", u"", 30, false);
  BtlMessageReq(game, u"毒", u"の霧", 20, false);
  BtlMessageReq2(game, u"隠れ", 0, false);
  EXPECT_EQ(app.btl_msg_log_time[0], 30);
  EXPECT_EQ(app.moji_time, 10);
  Draw(BtlMojiDraw);
  EXPECT_TRUE(Shows(u"毒の霧"));
  EXPECT_FALSE(Shows(u"古い"));
  EXPECT_FALSE(Shows(u"隠れ"));
}

// The two parts are joined in the builder, which may hold one of them already.
TEST_F(BattleMessagesTest, TheTwoPartsAreJoinedInTheBuilder) {
  BtlMessageReq(game, u"毒", u"の霧", 20, false);
  EXPECT_EQ(game.fStr3, u"毒の霧");
  // The builder is passed as both parts, so clearing it before both are read would lose the text.
  game.fStr3 = u"炎";
  BtlMessageReq(game, game.fStr3, game.fStr3, 20, false);
  EXPECT_EQ(app.btl_msg_log_tbl[0], u"炎炎");
  EXPECT_EQ(game.fStr3, u"炎炎");
}

TEST_F(BattleMessagesTest, TheTimerEndsTheWaitForATap) {
  // 21 + 10 = 31, and at speed 2 fifteen draws leave 1; the sixteenth ends the timer and the wait
  // together.
  game.ply_speed = 2;
  BtlMessageReq(game, u"毒", u"", 21, false);
  app.btl_moji_flg = battle_message::kAwaitsTap;
  Draw(BtlMojiDraw, 15);
  EXPECT_NE(app.btl_moji_flg, 0);
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.btl_moji_flg, 0);
  EXPECT_EQ(app.moji_time, 0);
}

TEST_F(BattleMessagesTest, SkippedEffectsHurryAllButAConversation) {
  // In a conversation one draw takes 100 to 99; once the flag is cleared, the next drops it to 8.
  app.sys_save[sys::kEffectsShown] = 0;
  app.kaiwa_flg = true;
  BtlMessageReq(game, u"毒", u"", 90, false);
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.moji_time, 99);
  app.kaiwa_flg = false;
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.moji_time, 8);
}

// The arrow that asks for a tap stands under the line while either bit of the wait is set, and
// nothing moves while the results are starting.
TEST_F(BattleMessagesTest, AnArrowAsksForATapAndTheResultsHoldTheTimer) {
  const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
  for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
  game.mem_path = records;
  constexpr int kArrow = 337;
  const struct {
    int flags;
    bool arrow;
  } cases[] = {{0x400, true}, {0x20000, true}, {0x200, false}, {0, false}};
  for (const auto& c : cases) {
    BtlMessageReq(game, u"毒", u"", 30, false);
    app.btl_moji_flg = c.flags;
    Draw(BtlMojiDraw);
    const auto arrows = ShapesOfPattern(game, kArrow);
    ASSERT_EQ(arrows.size(), c.arrow ? 1u : 0u) << c.flags;
    if (c.arrow) {
      EXPECT_FLOAT_EQ(arrows[0].x, 898 + game.draw_ofx) << c.flags;
      EXPECT_FLOAT_EQ(arrows[0].y, app.curMov + 106 - game.screen_ofy + game.draw_ofy) << c.flags;
    }
  }
  app.result_start_flg = true;
  app.btl_moji_flg = 0x400;
  const int before = app.moji_time;
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.moji_time, before);
  EXPECT_FALSE(Shows(u"毒"));
  EXPECT_TRUE(ShapesOfPattern(game, kArrow).empty());
}

}  // namespace
}  // namespace cathedrion
