#include <gtest/gtest.h>

#include <vector>

#include "draw2d/draw_fixture.h"
#include "shell/frame_overlays.h"
#include "shell/vocabulary/system_save.h"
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

// A vibration is asked for unless the time is 99 or the option is off; `vib_set` always asks.
TEST_F(FrameOverlaysTest, VibrationFollowsItsOptionAndTheNoneTime) {
  const struct {
    int option, time, count;
  } cases[] = {{1, 3, 1}, {1, 0, 1}, {1, 99, 0}, {0, 3, 0}, {0, 99, 0}, {2, 40, 1}};
  for (const auto& step : cases) {
    SCOPED_TRACE(&step - cases);
    app.vib_cnt = 0;
    app.sys_save[sys::kVibration] = step.option;
    vib_time_set(game, step.time);
    EXPECT_EQ(app.vib_cnt, step.count);
  }
  app.vib_cnt = 0;
  app.sys_save[sys::kVibration] = 0;
  vib_set(game);
  EXPECT_EQ(app.vib_cnt, 1);
}

// Opening a queued dialog forgets every key held or pressed; the flag setter asks for a re-check.
TEST_F(FrameOverlaysTest, AQueuedDialogClearsTheKeysAndTheFlagSetterAsksForACheck) {
  app.joyCnt = app.joyCntPad = app.joyCntPadCnt = app.joyPad = app.joy_mem = 5;
  app.joy = app.joyTrg = app.joy_wait = app.joyOld = 5;
  game.sys_dialog_titile = u"通信エラー";
  sys_dialog_ctrl(game);
  for (const int64_t word :
       std::initializer_list<int64_t>{app.joyCnt, app.joyCntPad, app.joyCntPadCnt, app.joyPad,
                                      app.joy_mem, app.joy, app.joyTrg, app.joy_wait, app.joyOld})
    EXPECT_EQ(word, 0);
  app.chrMakChk = false;
  MapChrUpdateChkFlgON(game);
  EXPECT_TRUE(app.chrMakChk);
}

using ScreenEdgeMaskTest = DrawTest;

// Zoomed in, the four bands move in to stand just outside what the zoomed layer shows.
TEST_F(ScreenEdgeMaskTest, TheBandsFollowTheLayersZoom) {
  game.screen_ofx = 100;
  game.screen_ofy = 20;
  const auto bands = [&](float zoom) {
    StartFrame();
    game.layer_zoom[game.cam_layer] = zoom;
    game.mapZoomValue = zoom;
    OutAreaFillRect(game);
    std::vector<RectInt> areas;
    for (int request = 0; request < game.req_cnt; ++request) areas.push_back(AreaOf(request));
    return areas;
  };
  const std::vector<RectInt> plain = bands(1);
  ASSERT_EQ(plain.size(), 4u);
  const std::vector<RectInt> zoomed = bands(2);
  ASSERT_EQ(zoomed.size(), 4u);
  // W = 1336 and H = 680: dx = (1336 - 668) / 2 = 334, dy = (680 - 340) / 2 = 170.
  const int dx = 334, dy = 170;
  const int shifts[4][4] = {
      {dx, dy, -2 * dx, 0}, {dx, -dy, -2 * dx, 0}, {dx, dy, 0, -2 * dy}, {-dx, dy, 0, -2 * dy}};
  for (int band = 0; band < 4; ++band) {
    SCOPED_TRACE(band);
    EXPECT_EQ(zoomed[band].x - plain[band].x, shifts[band][0]);
    EXPECT_EQ(zoomed[band].y - plain[band].y, shifts[band][1]);
    EXPECT_EQ(zoomed[band].width - plain[band].width, shifts[band][2]);
    EXPECT_EQ(zoomed[band].height - plain[band].height, shifts[band][3]);
  }
  EXPECT_EQ(plain[0].width, 1166 + 200);
  EXPECT_EQ(plain[2].height, 640 + 40);
  EXPECT_TRUE(game.clip_enable_flg);
}

}  // namespace
}  // namespace cathedrion
