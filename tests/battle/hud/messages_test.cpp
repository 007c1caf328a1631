#include "battle/hud/messages.h"

#include "hud_fixture.h"

namespace cathedrion {
namespace {

using BattleMessagesTest = HudTest;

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
  game.fStr3 = u"炎";
  BtlMessageReq(game, game.fStr3, game.fStr3, 20, false);
  EXPECT_EQ(app.btl_msg_log_tbl[0], u"炎炎");
  EXPECT_EQ(game.fStr3, u"炎炎");
}

TEST_F(BattleMessagesTest, TheTimerEndsTheWaitForATap) {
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
  app.sys_save[sys::kEffectsShown] = 0;
  app.kaiwa_flg = true;
  BtlMessageReq(game, u"毒", u"", 90, false);
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.moji_time, 99);
  app.kaiwa_flg = false;
  Draw(BtlMojiDraw);
  EXPECT_EQ(app.moji_time, 8);
}

}  // namespace
}  // namespace cathedrion
