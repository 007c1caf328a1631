/*
 * Checks how a tapped target steers the player through key bits. The target lives in app as a map
 * point, a shown point, a hit code, a key and a counter; when cleared, the points and the hit code
 * are -1 and the other two are 0. touch_pos_chg_key2 turns the target into key bits, unless a held
 * key clears it first.
 */
#include <gtest/gtest.h>

#include "field/player/touch_steering.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using TapSteeringTest = WalkingTest;

TEST_F(TapSteeringTest, UnusedTargetHelpersClearAndShift) {
  Enter({"...", ".P."});
  app.ply_next_pos_x = 120;
  app.ply_next_pos_y = 60;
  app.ply_next_pos_disp_x = 180;
  app.ply_next_pos_disp_y = 240;
  // Both points move by the same offset: 120, 60 becomes 180, 30 and the shown 180, 240 becomes
  // 240, 210.
  ply_next_pos_add(game, 60, -30);
  EXPECT_EQ(app.ply_next_pos_x, 180);
  EXPECT_EQ(app.ply_next_pos_y, 30);
  EXPECT_EQ(app.ply_next_pos_disp_x, 240);
  EXPECT_EQ(app.ply_next_pos_disp_y, 210);

  app.ply_next_talk_id = 4;
  app.ply_next_pos_key = _KEY_DIR_UP;
  app.ply_next_move_not_cnt = 3;
  ply_next_pos_init2(game);
  EXPECT_EQ(app.ply_next_pos_x, -1);
  EXPECT_EQ(app.ply_next_pos_y, -1);
  EXPECT_EQ(app.ply_next_pos_disp_x, -1);
  EXPECT_EQ(app.ply_next_pos_disp_y, -1);
  EXPECT_EQ(app.ply_next_talk_id, -1);
  EXPECT_EQ(app.ply_next_pos_key, 0);
  EXPECT_EQ(app.ply_next_move_not_cnt, 0);

  // Raised first, so the check fails if InitMapLoop leaves one of the four as it was.
  game.m_IsMapLoopH = game.m_IsMapLoopV = game.m_IsMapLoopAfterH = game.m_IsMapLoopAfterV = true;
  InitMapLoop(game);
  EXPECT_FALSE(game.m_IsMapLoopH || game.m_IsMapLoopV || game.m_IsMapLoopAfterH ||
               game.m_IsMapLoopAfterV);
}

// In the simple mode a target is set as it stands, a tap while taps wait is dropped, and a held
// key drops the target with its shown point and hit code.
TEST_F(TapSteeringTest, SimpleTapsWaitAndYieldToKeys) {
  Enter({"......", ".P....", "......"});
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kSimpleTap;
  ply_next_pos_set(game, 240, 60, 7);
  EXPECT_EQ(app.ply_next_pos_x, 240);
  EXPECT_EQ(app.ply_next_pos_disp_x, 240);
  EXPECT_EQ(app.ply_next_talk_id, 7);

  app.ply_next_pos_wait = 2;
  game.touch_pos_x[0] = game.last_touch_pos_x[0] = 400;
  game.touch_pos_y[0] = game.last_touch_pos_y[0] = 200;
  int64_t keys = 0;
  // The target at x 240 lies to the right of the player at x 60, so the right key comes out
  // although no key went in and the new tap was dropped.
  touch_pos_chg_key2(game, keys, 6);
  EXPECT_EQ(game.touch_pos_x[0], -1);
  EXPECT_EQ(game.last_touch_pos_x[0], -1);
  EXPECT_EQ(app.ply_next_pos_x, 240);
  EXPECT_EQ(keys, _KEY_DIR_RIGHT);

  // Nonzero so that the reset to 0 below can be seen.
  app.ply_next_move_not_cnt = 2;
  keys = _KEY_DIR_DOWN;
  touch_pos_chg_key2(game, keys, 6);
  EXPECT_EQ(keys, _KEY_DIR_DOWN);
  EXPECT_EQ(app.ply_next_pos_x, -1);
  EXPECT_EQ(app.ply_next_pos_y, -1);
  EXPECT_EQ(app.ply_next_pos_disp_x, -1);
  EXPECT_EQ(app.ply_next_talk_id, -1);
  EXPECT_EQ(app.ply_next_pos_key, 0);
  EXPECT_EQ(app.ply_next_move_not_cnt, 0);
}

}  // namespace
}  // namespace cathedrion
