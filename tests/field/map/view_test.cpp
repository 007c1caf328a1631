#include "field/map/event_camera.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class ViewTest : public MapTest {
 protected:
  ViewTest() {
    SetLimits(6000, 6000);
    app.MoveChr.fill(-1);
    game.cel_move_cnt = 10;
  }

  void Follow(int x, int y) { gctrl_scroll_map(game, x, y, 0, 0, kScreenWidth, kScreenHeight, 0); }

  void StartPan(int mover, Pos2Int to, int speed) {
    const int slot = move_chr_make_idx_get(game, mover);
    app.move_pos_x[slot][0] = to.x;
    app.move_pos_y[slot][0] = to.y;
    app.move_spd[slot][0] = speed;
    app.move_pos_cnt[slot] = 1;
    app.scr_msg_wait = msg_wait::kEffects;
  }

  int FramesUntilStill() {
    int frames = 0;
    for (; app.move_chr_cnt > 0 && frames < 1000; ++frames) {
      view_scrl_ctrl(game);
      Follow(0, 0);
    }
    return frames;
  }
};

TEST_F(ViewTest, TheTargetKeepsWithinAnAreaAndCentresASmallOne) {
  Follow(3000, 5990);
  EXPECT_EQ(app.scr_now_x, 3000 + 30 - kScreenWidth / 2);
  EXPECT_EQ(app.scr_now_y, 6000 - kScreenHeight);
  SetLimits(600, 6000);
  Follow(0, 0);
  EXPECT_EQ(app.scr_now_x, (600 - kScreenWidth) / 2);
}

TEST_F(ViewTest, ANearTargetIsApproachedAndAFarOneReached) {
  const struct { int target, fast, drawn; } cases[] = {{300, 0, 6}, {300, 1, 12}, {301, 0, 301}};
  for (const auto& each : cases) {
    app.scr_x = app.next_sroll_init = 0;
    app.scr_now_x = each.target;
    app.sys_save[sys::kFastWalk] = each.fast;
    StepDrawnScroll(game);
    EXPECT_EQ(app.scr_x, each.drawn);
  }
}

TEST_F(ViewTest, ALoopingMapWrapsThePlayerNearItsEdges) {
  app.scr_loop_flg = 1;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.gchr_y[0] = 3000;
  for (const auto& [from, to] : {std::pair{539, 5459}, {540, 540}, {5460, 542}}) {
    app.gchr_x[0] = from;
    int corner_x, corner_y, x, y;
    GetPlayerScrollPointer(game, corner_x, corner_y, x, y, from, 3000, kScreenWidth, kScreenHeight,
                           true);
    EXPECT_EQ(x, to);
  }
}

TEST_F(ViewTest, TheEventCameraPansAndComesHome) {
  StartPan(view_mover::kCamera, {300, 120}, 6);
  EXPECT_EQ(FramesUntilStill(), 1 + 54 + 1);
  EXPECT_EQ((Pos2Int{game.m_ViewMoveX, game.m_ViewMoveY}), (Pos2Int{300, 120}));
  EXPECT_EQ(app.scr_now_x, 300);

  CreateResetEventViewMove(game);
  FramesUntilStill();
  EXPECT_FALSE(IsViewMove(game));
  EXPECT_EQ(app.scr_now_x, 0);
}

TEST_F(ViewTest, AMoveWithoutSpeedStillArrives) {
  for (const int eased : {0, 1}) {
    app.scr_flg[flag::kEasedViewMoves] = eased;
    StartPan(view_mover::kCorner, {200 + 100 * eased, 0}, 0);
    EXPECT_LE(FramesUntilStill(), 4);
    EXPECT_EQ(app.view_x, 200 + 100 * eased);
  }
}

}  // namespace
}  // namespace cathedrion
