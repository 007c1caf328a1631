/*
 * Tests the named image controls, which hold a position, size, opacity and colour, and the timers
 * beside them. reqImgCtrl puts a control in a slot of game.imgCtrl, calcImgCtrl steps one,
 * execImgCtrl steps the active ones, and drawFillRect turns a control into a draw request. The
 * requests here take effect at once, so their values can be read without waiting.
 */
#include "draw2d/image_tweens.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

using ImageTweensTest = DrawTest;

TEST_F(ImageTweensTest, ControlsAreFoundByNameAndTakeTheFirstFreeSlot) {
  // With a last argument of 0 the lookup falls back to the first free slot, or -1 when none is
  // left; with 1 it accepts existing controls and otherwise gives -1.
  EXPECT_EQ(getIdxImgCtrl(game, u"a", 0), 0);
  EXPECT_EQ(getIdxImgCtrl(game, u"a", 1), -1);
  reqImgCtrl(game, u"a", {1, 2}, std::nullopt, 100, color::kWhite, 0);
  reqImgCtrl(game, u"b", {3, 4}, std::nullopt, 100, color::kWhite, 0);
  EXPECT_EQ(getIdxImgCtrl(game, u"b", 1), 1);
  offImgCtrl(game, u"a");
  EXPECT_FALSE(game.imgCtrl[0].act);
  // Slot 0 is free again, but an existing name wins over a free slot, so the next request updates
  // b in place and makes no second b.
  EXPECT_EQ(getIdxImgCtrl(game, u"b", 0), 1);
  reqImgCtrl(game, u"b", {5, 6}, std::nullopt, 100, color::kWhite, 0);
  EXPECT_FALSE(game.imgCtrl[0].act);
  EXPECT_EQ(game.imgCtrl[1].pos, (Pos2Int{5, 6}));
  EXPECT_EQ(getIdxImgCtrl(game, u"bb", 1), -1);
  EXPECT_EQ(getIdxImgCtrl(game, u"c", 0), 0);
  EXPECT_EQ(getClassImgCtrl(game, u"a"), nullptr);
  offImgCtrl(game, u"nobody");
  calcImgCtrl(game, u"nobody");

  // b still holds slot 1, so A takes slot 0 and B slot 2. Once the names have used up the free
  // slots, a further request is dropped.
  for (int i = 0; i < 16; ++i) {
    const std::u16string name(1, static_cast<char16_t>(u'A' + i));
    reqImgCtrl(game, name, {i, 0}, std::nullopt, 100, color::kWhite, 0);
  }
  EXPECT_EQ(getIdxImgCtrl(game, u"late", 0), -1);
  reqImgCtrl(game, u"late", {9, 9}, std::nullopt, 100, color::kWhite, 0);
  EXPECT_EQ(getClassImgCtrl(game, u"late"), nullptr);
  EXPECT_EQ(game.imgCtrl[0].name, u"A");
}

TEST_F(ImageTweensTest, AnImmediateRequestSetsEveryValueAndAStepPacksTheColour) {
  const ImgCtrl idle;
  EXPECT_FALSE(idle.act);
  EXPECT_EQ(idle.sca, (Pos2Int{0, 0}));
  EXPECT_EQ(idle.alp, 100);
  EXPECT_EQ(idle.rgb, -1);
  EXPECT_EQ(idle.color, engine::kWhite);
  EXPECT_EQ(idle.easeType, u"easeOutExpo");

  reqImgCtrl(game, u"box", {-7, 20}, std::nullopt, 50, 0x123456, 0, u"linear");
  ImgCtrl& box = *getClassImgCtrl(game, u"box");
  EXPECT_EQ(box.pos, (Pos2Int{-7, 20}));
  EXPECT_EQ(box.sca, (Pos2Int{100, 100}));
  EXPECT_EQ(box.scaDst, (Pos2Int{100, 100}));
  EXPECT_EQ(box.posDst, (Pos2Int{-7, 20}));
  EXPECT_EQ(box.alp, 50);
  EXPECT_EQ(box.alpDst, 50);
  EXPECT_EQ(box.rgb, 0x123456);
  EXPECT_EQ(box.rgbDst, 0x123456);
  EXPECT_EQ(box.easeType, u"linear");
  // Opacity is a percentage: 50 * 255 / 100 is 127.5, cut to 127, or 0x7F in the top byte. GetRGB
  // puts 0xFF there instead.
  EXPECT_EQ(box.GetRGBA(), 0x7F123456);
  EXPECT_EQ(box.GetRGB(), static_cast<int32_t>(0xFF123456));
  EXPECT_EQ(box.GetAlpha(), 50);

  calcImgCtrl(game, getIdxImgCtrl(game, u"box", 1));
  EXPECT_EQ(box.rgb, static_cast<int32_t>(0xFF123456));
  EXPECT_EQ(box.pos, (Pos2Int{-7, 20}));
  EXPECT_EQ(box.sca, (Pos2Int{100, 100}));

  // An idle slot is not stepped.
  game.imgCtrl[5].alp = 7;
  calcImgCtrl(game, 5);
  EXPECT_EQ(game.imgCtrl[5].alp, 7);
}

// The frame's step brings every active control up to date, wherever its slot.
TEST_F(ImageTweensTest, TheFrameStepsEveryActiveControl) {
  reqImgCtrl(game, u"one", {1, 2}, std::nullopt, 50, 0x123456, 0);
  reqImgCtrl(game, u"two", {3, 4}, std::nullopt, 100, 0x654321, 0);
  // Switching off slot 0 leaves a gap before two, so the step must pass over idle slots and not
  // stop at the first.
  offImgCtrl(game, u"one");
  execImgCtrl(game);
  EXPECT_EQ(getClassImgCtrl(game, u"two")->rgb, static_cast<int32_t>(0xFF654321));
}

TEST_F(ImageTweensTest, AControlFillsItsRectangleInItsColour) {
  game.screen_ofx = 125;
  game.screen_width = 1386;
  ResetClip(game);
  reqImgCtrl(game, u"FillRect", {0, 0}, Pos2Int{kScreenWidth, kScreenHeight}, 50, color::kBlack, 0);
  reqImgCtrl(game, u"small", {10, 20}, Pos2Int{30, 40}, 100, 0xFF0000, 0);
  drawFillRect(game, *getClassImgCtrl(game, u"FillRect"));
  game.shared_data.alpha_mode = fill_blend::kAdditive;
  drawFillRect(game, *getClassImgCtrl(game, u"small"));
  game.shared_data.alpha_mode = fill_blend::kNormal;
  ASSERT_EQ(game.req_cnt, 2);
  // The screen-wide fill is stretched to the real width with 5 to spare on both sides: -125 - 5
  // gives -130, and 1386 + 10 gives 1396. The small one keeps its rectangle.
  EXPECT_EQ(AreaOf(0), (RectInt{-130, 0, 1396, 640}));
  EXPECT_NEAR(game.req_col[0][0].a, 127 / 255.f, 1e-6);
  EXPECT_EQ(ColorChgHexadecimal(game.req_col[0][2]), color::kBlack);
  EXPECT_EQ(game.req_flg[0], 0);
  EXPECT_EQ(AreaOf(1), (RectInt{10, 20, 30, 40}));
  EXPECT_EQ(ColorChgHexadecimal(game.req_col[1][0]), 0xFF0000);
  EXPECT_EQ(game.req_flg[1], request_flag::kAdditive);
}

TEST_F(ImageTweensTest, TimersCountDownToZero) {
  float timer = 5;
  setTimer(timer, -1);
  EXPECT_EQ(timer, 0);
  EXPECT_TRUE(isCompletedTimer(timer));
  setTimer(timer, 0.02f);
  EXPECT_FALSE(isCompletedTimer(timer));
  Step();
  // A step takes 1/60 off: 0.02 falls to about 0.0033, and the next one would pass below zero, so
  // it is held at 0.
  countdownTimer(timer);
  EXPECT_NEAR(timer, 0.02f - 1 / 60.f, 1e-4);
  Step();
  countdownTimer(timer);
  EXPECT_EQ(timer, 0);
  countdownTimer(timer);
  EXPECT_EQ(timer, 0);
  EXPECT_TRUE(isCompletedTimer(-0.5f));

  EXPECT_FALSE(isDrawNotifySaveNow(game));
  game.codeNotifySaveNow = u"NotifySaveNow";
  EXPECT_TRUE(isDrawNotifySaveNow(game));
}

}  // namespace
}  // namespace cathedrion
