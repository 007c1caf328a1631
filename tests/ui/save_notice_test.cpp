/*
 * Follows the save notice frame by frame, from the request until its code string is empty and its
 * timer 0. The notice and the optional dimming are image tweens found by name, and
 * ctrlNotifySaveNow() must run each frame to fade and remove them.
 */
#include "draw2d/image_tweens.h"
#include "economy/gacha/boxes.h"
#include "support/widget_fixture.h"
#include "ui/banners.h"

namespace cathedrion {
namespace {

using SaveNotice = WidgetTest;

TEST_F(SaveNotice, TheNoticeAndItsDimmingFadeTogetherInTheirLastQuarterSecondAndGoAfterOne) {
  for (const bool dim : {true, false}) {
    initImgCtrl(game);
    requestNotifySaveNow(game, dim);
    screen = [&] { ctrlNotifySaveNow(game); };
    int frames = 0, fade_frame = -1;
    float fade_time = -1;
    // The limit of 200 makes a notice that never ends fail the test instead of hanging it.
    while (!game.codeNotifySaveNow.empty() && frames < 200) {
      Frames();
      ++frames;
      const ImgCtrl* notice = getClassImgCtrl(game, u"NotifySaveNow");
      // Catches the first frame in which the target alpha is 0, the start of the fade.
      if (notice && fade_frame < 0 && notice->alpDst == 0) {
        fade_frame = frames;
        fade_time = notice->time;
        EXPECT_EQ(notice->easeType, u"easeOutExpo");
        EXPECT_NEAR(notice->time, game.timerNotifySaveNow, 1e-4);
        const ImgCtrl* fill = getClassImgCtrl(game, u"FillRect");
        ASSERT_EQ(fill != nullptr, dim);
        if (fill) {
          EXPECT_EQ(fill->alpDst, 0);
          EXPECT_NEAR(fill->time, fade_time, 1e-4);
        }
      }
    }
    // At 60 frames a second, a fade begun at frame 45 has 15 frames left, which is 0.25 seconds.
    EXPECT_EQ(frames, 60) << dim;
    EXPECT_EQ(fade_frame, 45) << dim;
    EXPECT_NEAR(fade_time, 0.25f, 1e-3) << dim;
    EXPECT_EQ(game.timerNotifySaveNow, 0);
    EXPECT_EQ(getClassImgCtrl(game, u"NotifySaveNow"), nullptr);
    EXPECT_EQ(getClassImgCtrl(game, u"FillRect"), nullptr);
  }
}

TEST_F(SaveNotice, ANoticeWithoutItsTweenGoesAtOnce) {
  initImgCtrl(game);
  // Set by hand without a request, so no tween exists; one call must end the notice although a
  // full second remains.
  game.codeNotifySaveNow = u"NotifySaveNow";
  game.timerNotifySaveNow = 1;
  ctrlNotifySaveNow(game);
  EXPECT_TRUE(game.codeNotifySaveNow.empty());
  EXPECT_EQ(game.timerNotifySaveNow, 0);
}

}  // namespace
}  // namespace cathedrion
