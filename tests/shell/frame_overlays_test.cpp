#include <gtest/gtest.h>

#include "shell/frame_overlays.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using FrameOverlaysTest = GameTest;

// A queued system dialog opens once, with its title and its message.
TEST_F(FrameOverlaysTest, AQueuedDialogOpensWithItsTitle) {
  game.sys_dialog_titile = u"通信エラー";
  game.sys_dialog_msg = u"もう一度お試しください。";
  sys_dialog_ctrl(game);
  EXPECT_EQ(app.dialogFlg, 1);
  EXPECT_EQ(app.diaStr, u"通信エラー");
  EXPECT_EQ(app.diaSubStr, u"もう一度お試しください。");
  EXPECT_TRUE(game.sys_dialog_titile.empty());

  app.diaStr = u"次の質問";
  sys_dialog_ctrl(game);
  EXPECT_EQ(app.diaStr, u"次の質問");
}

}  // namespace
}  // namespace cathedrion
