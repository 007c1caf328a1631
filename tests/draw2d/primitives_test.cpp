/*
 * Exercises the basic drawing calls, from fills, lines and text up to digits, gauges, windows and
 * buttons, and reads the resulting requests back. Most tests follow one path: set the shared game
 * or app state, draw, and compare places and pictures, with TakePatterns() or StartFrame()
 * separating one draw from the next. The order of the requests matters throughout, because later
 * ones lie on top. Held keys are simulated through app.joy and app.joyTrg, and the touch areas
 * that a draw registers are read from the key table. Pictures are often given by bare pattern
 * number, and their places show how the pieces fit together.
 */
#include "data/number_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/image_tweens.h"
#include "draw2d/layout_items.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/shapes.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "pictures/cursors.h"
#include "pictures/digits.h"
#include "pictures/gauges.h"
#include "pictures/windows.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using PrimitivesTest = DrawTest;

TEST_F(PrimitivesTest, FillsAreClippedAndAFullScreenOneCoversTheMargins) {
  // A screen wider than the picture: 125 pixels of margin lie to the left of x 0.
  game.screen_ofx = 125;
  game.screen_width = 1386;
  // The clip depends on the screen size, so it is renewed after the change and before the first
  // fill.
  ResetClip(game);
  fillRectRGB(game, 0, 0, kScreenWidth, kScreenHeight, 0x80000000);
  setClipPush(game);
  setClip(game, 100, 100, 50, 50);
  // Reaches from 90 to 190 and is cut to the clip, 100 to 150. The next fill begins at 160, wholly
  // outside, and leaves no request.
  fillRect(game, 90, 120, 100, 10);
  fillRect(game, 160, 120, 10, 10);
  setClipPop(game);
  ASSERT_EQ(game.req_cnt, 2);
  // The margin plus 5 pixels on either side: x is -125 - 5 and the width is 1386 + 10.
  EXPECT_EQ(AreaOf(0), (RectInt{-130, 0, 1396, 640}));
  EXPECT_EQ(AreaOf(1), (RectInt{100, 120, 50, 10}));
  // Popping brings back the wide clip that was pushed.
  EXPECT_EQ(game.clip_x, -130);
}

TEST_F(PrimitivesTest, ALineEndsAtItsEndPointInAnyDirection) {
  for (const Pos2Int end : {Pos2Int{200, 100}, {20, 100}, {100, 200}, {160, 20}}) {
    StartFrame();
    drawLine(game, 100, 100, end.x, end.y);
    // Corners 1 and 2 are the far end of the line's quad, and the point between them is the tip.
    // It lies 0.9 from the given end point whatever the direction, including the slanted one.
    const engine::Vec3 tip = (game.req_vert[0][1] + game.req_vert[0][2]) / 2;
    EXPECT_NEAR(engine::Distance(engine::Vec2{tip.x, tip.y}, engine::Vec2(end.x, end.y)), 0.9,
                0.01);
  }
}

TEST_F(PrimitivesTest, CirclesAreChordsAndShadedSectors) {
  drawCirclePoly(game, 50, 50, 100, 100, 0, color::kWhite, 0, 360, 0);
  EXPECT_EQ(game.req_cnt, 21);
  // Needed because the next checks count requests from zero.
  StartFrame();
  fillCirclePoly2(game, 50, 50, 100, 100, 0, color::kBlack, 0xFF0000, 0, 360, 0);
  EXPECT_EQ(game.req_vert[0][0].y, 50);
  // The fill runs from black to red by sector. Request 19 has a red of 242, which is 255 * 19 / 20
  // with the fraction cut.
  EXPECT_FLOAT_EQ(game.req_col[19][0].r, 242 / 255.f);
}

TEST(SineTest, ReducesAnyAngle) {
  // One is 65536 in this scale. The table gives 32767 for a half, one less than 32768. 3810 is ten
  // full turns and 210 degrees, so its sine is that of 30 degrees with the sign changed.
  for (const auto& [angle, sine] :
       {std::pair{30, 32767}, {150, 32767}, {180, 0}, {-90, -65536}, {720, 0}, {3810, -32767}}) {
    EXPECT_EQ(sin_get(angle), sine) << angle;
    // The cosine is checked through the same pairs, which also sends large negative angles such as
    // 90 - 3810 through the reduction.
    EXPECT_EQ(cos_get(90 - angle), sine) << angle;
  }
}

TEST_F(PrimitivesTest, TextStylesDrawTheirPasses) {
  using namespace text_style;
  setShadowColor(game, color::kBlack, 255);
  struct Case {
    int style, whole, fractional;
  };
  // An outline is eight copies around the glyph and the body makes nine. Bold with shadow costs no
  // more than shadow alone. The outline without a body differs between the two calls: 8 requests
  // at whole positions, 17 at fractional ones.
  for (const auto [style, whole, fractional] : {Case{kPlain, 1, 1},
                                                {kBold | kShadow, 2, 2},
                                                {kOutline, 9, 9},
                                                {kOutlineOnly, 8, 17},
                                                {kShadow, 2, 2}}) {
    StartFrame();
    drawString_sub(game, u"A", 0, 0, style);
    EXPECT_EQ(game.req_cnt, whole) << style;
    drawString_subF(game, u"A", 0, 0, style);
    // Both calls draw into the same frame, so the first count is subtracted.
    EXPECT_EQ(game.req_cnt - whole, fractional) << style;
  }
}

// Text with inline codes gives back the colour it found, opaque, and leaves the markup's fade as
// the one that styled text restores.
TEST_F(PrimitivesTest, CodedTextRestoresItsColourOpaqueAndKeepsTheMarkupsFade) {
  game.gameLibWork.codeStringAlpha = 128;
  // The 200 is the alpha that must not come back: the colour returns, but opaque.
  __setColor(game, 0x00FFFF, 200);
  _code_drawString2(game, u"AB", 0, 0, 0, 0, 0);
  EXPECT_EQ(ColorChgHexadecimal(game.req_col2), 0x00FFFF);
  EXPECT_FLOAT_EQ(game.req_col2.a, 1);
  EXPECT_EQ(game.shared_data.now_alpha, 128);
}

TEST_F(PrimitivesTest, LabelsAreBoxedAndTakeTheirColour) {
  __setColor(game, 0x00FFFF);
  // A percent sign followed by a digit picks a colour and is not drawn. After %1 the letter A
  // takes entry 1 of the label colours, and after %7 the letter B has the text colour again. P and
  // C follow a percent sign too but are drawn as letters.
  drawStringLabel(game, u"H%P%1A%7B%C%", 10, 10);
  std::vector<std::pair<char16_t, int>> glyphs;
  for (const int i : game.font_str_req_dict)
    glyphs.emplace_back(game.str_req[i].c, ColorChgHexadecimal(game.str_req[i].col));
  using Glyph = std::pair<char16_t, int>;
  EXPECT_THAT(glyphs, ElementsAre(Glyph(u'H', 0x00FFFF), Glyph(u'P', 0x00FFFF),
                                  Glyph(u'A', GDAT::labelStrColorTbl[1]), Glyph(u'B', 0x00FFFF),
                                  Glyph(u'C', 0x00FFFF)));
  // Five glyphs and four requests for the box.
  EXPECT_EQ(game.req_cnt, 9);
  // The font size is 18 once the label is drawn.
  EXPECT_EQ(game.font_size, 18);
}

TEST_F(PrimitivesTest, OnlyTheBlendingPatternDrawsFollowTheTransform) {
  app.trans_mode = transform_mode::kMirrored + transform_mode::kHalfTurn;
  draw_ptn(game, ptn::kCursor, 100, 100);
  draw_ptn_sub2(game, ptn::kCursor, 100, 100, 100, 100, 0, 100, 100);
  // One index below the table and one past its end; neither may lead to a request.
  for (const int outside : {-1, kPatternCount}) draw_ptn(game, outside, 0, 0);
  // The pattern covers 0 to 28 and the clip starts at 200, so nothing of it is left. That explains
  // the count of two below.
  draw_ptn_clip(game, ptn::kCursor, 0, 0, 200, 200, 50, 50, 100);
  ASSERT_EQ(game.req_cnt, 2);
  // The half turn starts from the opposite corner, 100 + 28, and runs back with a negative size,
  // while the mirroring swaps the texture places. The second request, from draw_ptn_sub2, keeps
  // its plain area and reading direction.
  EXPECT_EQ(AreaOf(0), (RectInt{128, 128, -28, -28}));
  EXPECT_GT(game.req_uv[0][0].x, game.req_uv[0][1].x);
  EXPECT_EQ(AreaOf(1), (RectInt{100, 100, 28, 28}));
  EXPECT_LT(game.req_uv[1][0].x, game.req_uv[1][1].x);
}

TEST_F(PrimitivesTest, DigitPicturesRunLeftFromTheirAnchor) {
  constexpr int kZero = ptn::kMiddleDigits;
  // Three digits are asked for, so 5 is padded with zeros. The last digit stands at the anchor and
  // the others follow 12 pixels apart to its left.
  draw_kazu(game, 5, 3, 100, 50);
  EXPECT_THAT(TakePatterns(), ElementsAre(Placed{kZero + 5, 100, 50}, Placed{kZero, 88, 50},
                                          Placed{kZero, 76, 50}));
  // Three digits of 12 pixels make 36, so the number spans 482 to 518 around x 500.
  draw_kazu_middle_center(game, 123, 1, 500, 0, digit_color::kWhite, 100);
  EXPECT_THAT(TakePatterns(), ElementsAre(Placed{kZero + 3, 506, 0}, Placed{kZero + 2, 494, 0},
                                          Placed{kZero + 1, 482, 0}));
  // The code 77 is none of the named colours here and falls back to the plain digits and the plain
  // minus.
  draw_kazu_img_fugou(game, -4, 1, 100, 0, 77, digit_set::kSmall, 100);
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{ptn::kSmallDigits + 4, 99, 0}, Placed{ptn::kMinus, 92, 0}));
  draw_kazu_large(game, 7, 1, 100, 0, digit_color::kBlue, 100);
  // Checked before the patterns are taken, while the request is still there. The blue comes from
  // the picture itself, so the vertex colour stays white.
  EXPECT_EQ(game.req_col[0][0], engine::kWhite);
  EXPECT_THAT(TakePatterns(), ElementsAre(Placed{ptn::kBlueDigits + 7, 100, 0}));
  minus_draw_img(game, 100, 0, 2, 0, 10, digit_color::kRed);
  draw_minus_middle(game, 50, 0, 1, 10, digit_color::kBlue);
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{ptn::kRedMinus, 100, 0}, Placed{ptn::kRedMinus, 90, 0},
                          Placed{ptn::kBlueMinus, 50, 0}));
}

// The blue and green signs stand on the pictures that their colour rows give, 37 and 38 and 50
// and 51, as do the blue dashes.
TEST_F(PrimitivesTest, ColouredSignsAndDashesTakeTheNumbersOfTheirRows) {
  struct Case {
    int value, code, sign;
  };
  for (const auto [value, code, sign] : {Case{4, digit_color::kBlue, 37},
                                         {-4, digit_color::kBlue, 38},
                                         {4, digit_color::kGreen, 50},
                                         {-4, digit_color::kGreen, 51}}) {
    draw_kazu_img_fugou(game, value, 1, 100, 0, code, digit_set::kSmall, 100);
    const auto placed = TakePatterns();
    ASSERT_EQ(placed.size(), 2u) << value << " " << code;
    // The digit is requested first and the sign second.
    EXPECT_EQ(placed[1].pattern, sign) << value << " " << code;
  }
  // The argument before the spacing selects the row of the dash: with 1 the blue dashes are
  // picture 38, with 2 they are the plain minus despite the blue code.
  minus_draw_img(game, 100, 0, 2, 1, 10, digit_color::kBlue);
  minus_draw_img(game, 100, 0, 1, 2, 10, digit_color::kBlue);
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{38, 100, 0}, Placed{38, 90, 0}, Placed{ptn::kMinus, 100, 0}));
}

TEST_F(PrimitivesTest, TextDigitsPutEveryOutlineUnderEveryBody) {
  EXPECT_EQ(draw_kazu_str_sub(game, -42, 1, 200, 0, digit_width::kHalf, text_style::kOutline, 9, 0),
            182);
  // Three characters in nine passes. The first 24 requests are outlines and the last three are
  // bodies, so no outline can cover a neighbouring digit.
  ASSERT_EQ(game.req_cnt, 27);
  // The characters run from right to left, so -42 is stored as 2, 4 and the sign.
  EXPECT_EQ((std::u16string{game.str_req[24].c, game.str_req[25].c, game.str_req[26].c}), u"24-");
  EXPECT_EQ(get_str_large_num(-7, 3), u"－００７");
  // The smallest value has no positive counterpart in 64 bits, so counting its digits must not
  // depend on negating it.
  EXPECT_EQ(kazu_keta_get(INT64_MIN), 19);
  // The answer for a number of seven digits is 6.
  EXPECT_EQ(get_num_keta(1'000'000), 6);
}

TEST_F(PrimitivesTest, AGaugeNeverHidesALivingValue) {
  struct Case {
    int value, maximum, bar;
  };
  // The bar has the frame's width less 2, so 114 at the most. One of 1000 would be 114 / 1000 = 0
  // and is raised to 4. A value of 0 draws no bar, and neither does a maximum of 0, which cannot
  // be divided by.
  for (const auto [value, maximum, bar] :
       {Case{1, 1000, 4}, {7, 7, 114}, {1, 2, 57}, {0, 10, 0}, {5, 0, 0}}) {
    StartFrame();
    stat_gauge_draw(game, value, maximum, 10, 10, gauge::kHitPoints, 116, 100);
    EXPECT_EQ(AreaOf(0).width, 116);
    // The frame is the first request and the bar the second; a missing second request counts as
    // width 0.
    EXPECT_EQ(game.req_cnt == 2 ? AreaOf(1).width : 0, bar) << value << "/" << maximum;
  }
  EXPECT_EQ(st_icon_draw_num_get(game, 0x31, icon_count::kParameterChanges, 0), 2);
}

TEST_F(PrimitivesTest, WindowsArePutTogetherFromTheirPieces) {
  window_draw(game, 100, 50, 400, 200, window_style::kGeneral);
  // The ground lies 3 pixels inside the window on all sides. It has to be read before
  // TakePatterns() starts a new frame.
  EXPECT_EQ(AreaOf(0), (RectInt{103, 53, 394, 194}));
  // Ground first, then edges, then corners. The right-hand pieces stand at 100 + 400 - 35 and the
  // lower ones at 50 + 200 - 35, and the edges start 35 pixels in.
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{116, 103, 53}, Placed{113, 135, 50}, Placed{119, 135, 215},
                          Placed{115, 100, 85}, Placed{117, 465, 85}, Placed{112, 100, 50},
                          Placed{114, 465, 50}, Placed{120, 465, 215}, Placed{118, 100, 215}));
  window_draw(game, 100, 0, 74, 48, window_style::kWideBar);
  // The ends reach 5 pixels beyond the window, to 95 on the left. Between 125 and 149 there are 24
  // pixels, filled by one tile of 20 and two slices of 2.
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{215, 125, 0}, Placed{217, 145, 0}, Placed{217, 147, 0},
                          Placed{142, 95, 0}, Placed{144, 149, 0}));
  window_draw(game, 0, 0, 50, 48, window_style::kTab | window_style::kOpenRight);
  // Open to the right means no closing piece there, and the strip runs from 30 to the full width
  // of 50.
  EXPECT_THAT(TakePatterns(), ElementsAre(Placed{224, 30, 0}, Placed{154, 0, 0}));
  window_draw(game, 0, 0, 100, 100, window_style::kGeneral | window_style::kHidden);
  EXPECT_EQ(game.req_cnt, 0);
}

// The ground is drawn once, twice for a denser one, or not at all; an outline never has one.
TEST_F(PrimitivesTest, AWindowDrawsItsGroundAsOftenAsAsked) {
  struct Case {
    int mode, back, grounds;
  };
  // A fill number without a name, such as 5, counts as one ground. Frame-only and none both give
  // zero here.
  for (const auto [mode, back, grounds] : {Case{window_style::kGeneral, back_fill::kNone, 0},
                                           {window_style::kGeneral, back_fill::kOnce, 1},
                                           {window_style::kGeneral, back_fill::kTwice, 2},
                                           {window_style::kGeneral, back_fill::kFrameOnly, 0},
                                           {window_style::kGeneral, 5, 1},
                                           {window_style::kOutline, back_fill::kTwice, 0}}) {
    window_draw(game, 100, 50, 400, 200, mode, back, 100, 100, 0);
    const auto placed = TakePatterns();
    EXPECT_EQ(std::ranges::count(placed, 116, &Placed::pattern), grounds) << mode << " " << back;
    // The eight frame pieces are there in every case, so the grounds are the only thing that
    // varies.
    EXPECT_EQ(placed.size(), 8u + grounds) << mode << " " << back;
  }
}

// Strips are laid in whole slices of two pixels; an odd pixel left over stays empty.
TEST_F(PrimitivesTest, AStripLeavesItsOddLastPixelEmpty) {
  window_draw(game, 0, 0, 65, 48, window_style::kBar);
  // The ends leave the pixels 30 to 34 free. Two slices fill four of them and pixel 34 stays
  // empty.
  EXPECT_THAT(TakePatterns(), ElementsAre(Placed{214, 30, 0}, Placed{214, 32, 0}, Placed{139, 0, 0},
                                          Placed{141, 35, 0}));

  // Both runs of an ornamented bar are (width - 120) / 2 long, with the crest in the 40 pixels
  // between them; for an odd width the second run may not take the odd pixel as well.
  struct Case {
    int width, tiles, slivers;  // in each run
  };
  // Widths 125 and 127 give runs of 2 and 3 pixels, one sliver each. 159 gives 19, so nine slivers
  // and a pixel over. 205 gives 42: two tiles of 20 and one sliver.
  for (const auto [width, tiles, slivers] :
       {Case{125, 0, 1}, {127, 0, 1}, {159, 0, 9}, {205, 2, 1}}) {
    const int length = (width - 120) / 2;
    std::vector<Placed> expected;
    // The first run starts after the left end, the second after the first run and the 40 pixels of
    // the crest.
    for (const int start : {40, 80 + length}) {
      for (int i = 0; i < tiles; ++i) expected.push_back({516, start + 20 * i, 20});
      for (int i = 0; i < slivers; ++i) expected.push_back({518, start + 20 * tiles + 2 * i, 20});
    }
    // The ends and the crest come last, so they cover the strips where they meet. The crest stands
    // 12 pixels higher than the rest.
    expected.insert(expected.end(),
                    {Placed{512, 0, 20}, {514, width - 40, 20}, {515, width / 2 - 20, 8}});
    window_draw(game, 0, 20, width, 48, window_style::kOrnamentedBar);
    EXPECT_EQ(TakePatterns(), expected) << "width " << width;
  }
}

// At float positions the far pieces stand at the exact width; only the stretches are whole.
TEST_F(PrimitivesTest, AFloatWindowPlacesItsFarPiecesAtItsExactSize) {
  // Gives the first corner of the first request with that picture, or -1 in all fields when it was
  // not drawn, which none of the expected places equals.
  const auto left_of = [&](int ptn) {
    for (int request = 0; request < game.req_cnt; ++request)
      if (PatternOf(request) == ptn) return game.req_vert[request][0];
    return engine::Vec3{-1, -1, -1};
  };
  window_drawF(game, 10, 0, 103.5f, 48, window_style::kBar);
  // The right end is 30 wide: 10 + 103.5 - 30 is 83.5. The free stretch of 43.5 is filled as 43,
  // by two tiles and one slice.
  EXPECT_FLOAT_EQ(left_of(141).x, 83.5f);
  EXPECT_THAT(TakePatterns(),
              ElementsAre(Placed{212, 40, 0}, Placed{212, 60, 0}, Placed{214, 80, 0},
                          Placed{139, 10, 0}, Placed{141, 84, 0}));

  StartFrame();
  window_drawF(game, 10, 0, 100.5f, 60.5f, window_style::kPanel);
  // The panel's far pieces are 15 in size, so they stand at 10 + 100.5 - 15 and 60.5 - 15.
  EXPECT_FLOAT_EQ(left_of(123).x, 95.5f);
  EXPECT_FLOAT_EQ(left_of(129).x, 95.5f);
  EXPECT_FLOAT_EQ(left_of(129).y, 45.5f);
  EXPECT_FLOAT_EQ(left_of(127).y, 45.5f);
  // Drawn into the same frame on purpose of comparison: the first half of the requests is the
  // fractional window, the second half the whole one.
  window_drawF(game, 10, 0, 100, 60, window_style::kPanel);
  const int frame = game.req_cnt / 2;
  for (int piece = 0; piece < frame; ++piece)
    EXPECT_EQ(AreaOf(frame + piece).width, AreaOf(piece).width) << piece;
}

TEST_F(PrimitivesTest, ButtonsSinkOrShrinkWhileHeld) {
  constexpr int kKey = KEY_DIR_0;
  // Both words set means that the key went down in this very frame, and the button does not sink
  // yet. With joyTrg cleared below, it counts as held.
  app.joy = app.joyTrg = KeyBit(kKey);
  EXPECT_EQ(draw_win_cur_area(game, 0, 0, 200, 48, window_style::kButton, 1, 100, 100, kKey, 0), 0);
  app.joyTrg = 0;
  StartFrame();
  EXPECT_EQ(PushPtnDraw(game, ptn::kCursor, 10, 10, kKey, 100), kPressDepth);
  // The pressed pattern is requested twice at the same place.
  EXPECT_EQ(AreaOf(1), AreaOf(0));
  EXPECT_EQ(drawZoomWindow(game, 100, 100, 200, 50, 100, kKey), 80);
  // At 80 percent the window measures 160 by 40, so it moves in by (200 - 160) / 2 and (50 - 40) /
  // 2 to keep its middle.
  EXPECT_THAT(app.zoom_ofs, ElementsAre(20, 5));
}

TEST_F(PrimitivesTest, AChoiceWindowOffersOnlyItsEnabledButtons) {
  constexpr auto kQuestion = std::to_array<std::u16string_view>({u"どれにしますか"});
  constexpr auto kAnswers = std::to_array<std::u16string_view>({u"剣", u"盾", u"杖"});
  constexpr std::array<int8_t, 3> kDisabled = {0, 1, 0};
  app.dialogAniTime = 5;
  // The 1 after the first key makes the keys count down, so the third answer has KEY_DIR_5 - 2.
  // The disabled middle answer keeps its place, which is why the two areas are 440 apart, but it
  // gets no key.
  sel_window_draw_sub(game, 5, 100, kQuestion, kAnswers, kDisabled, 3, 0, KEY_DIR_5, 1, 0);
  const auto area_of = [&](int key) { return game.sys_button_key[key].area; };
  EXPECT_EQ(area_of(KEY_DIR_5), (RectInt{253, 215, 200, 48}));
  EXPECT_EQ(area_of(KEY_DIR_5 - 2), (RectInt{693, 215, 200, 48}));
  // The disabled answer's key, and the two keys that would have been used if they counted up.
  for (const int key : {KEY_DIR_5 - 1, KEY_DIR_5 + 1, KEY_DIR_5 + 2})
    EXPECT_FALSE(game.sys_button_key[key].registered()) << key;
  EXPECT_EQ(game.str_req[game.req_cnt - 1].col.a, 1.0f);
}

// A button sinks on the key it answers to, also where the keys count down, and a window that
// asks for no keys registers none, the arrow keys included.
TEST_F(PrimitivesTest, AChoiceButtonSinksOnItsOwnKeyAndTakesNoKeyWhenAskedForNone) {
  constexpr auto kQuestion = std::to_array<std::u16string_view>({u"どれにしますか"});
  constexpr auto kAnswers = std::to_array<std::u16string_view>({u"剣", u"盾", u"杖"});
  app.dialogAniTime = 5;
  // Draws the dialog with the given keys held and returns the left edge of the third answer's
  // text. A result of -1 means that the text was not drawn at all.
  const auto staff_left = [&](int64_t held) {
    app.joy = held;
    app.joyTrg = 0;
    StartFrame();
    sel_window_draw_sub(game, 5, 100, kQuestion, kAnswers, {}, 3, 0, KEY_DIR_5, 1, 0);
    for (int request = 0; request < game.req_cnt; ++request) {
      if (game.str_req[request].c == u'杖') return game.str_req[request].x;
    }
    return -1.0f;
  };
  const float standing = staff_left(0);
  // The third answer moves by three pixels on the key two below the first, and stays still on the
  // key two above it.
  EXPECT_NEAR(staff_left(KeyBit(KEY_DIR_5 - 2)), standing + 3, 0.01f);
  EXPECT_NEAR(staff_left(KeyBit(KEY_DIR_5 + 2)), standing, 0.01f);
  app.joy = 0;

  // Removes what the draws above registered, so that any key found afterwards comes from the next
  // call.
  game.sys_button_key.fill({});
  StartFrame();
  // A first key of -1 asks for no keys.
  sel_window_draw_sub(game, 5, 100, kQuestion, kAnswers, {}, 3, 0, -1, 0, 0);
  for (int key = 0; key < std::ssize(game.sys_button_key); ++key) {
    EXPECT_FALSE(game.sys_button_key[key].registered()) << key;
  }
}

// The band holds three lines above its answers. A longer question grows the band upwards: its
// lines keep their pitch and the three-line question's distance from the answers, which stay in
// place.
TEST_F(PrimitivesTest, AChoiceWindowOfManyLinesGrowsUpAboveItsAnswers) {
  constexpr auto kLines =
      std::to_array<std::u16string_view>({u"一行目", u"二行目", u"三行目", u"四行目", u"五行目"});
  constexpr auto kAnswers = std::to_array<std::u16string_view>({u"いいえ", u"はい"});
  constexpr int kTop = 220;
  app.dialogAniTime = 5;
  float full_gap = 0;
  float first_line = 0;
  // The order matters: the gap kept from three lines is what the longer questions are measured
  // against.
  for (int count = 1; count <= std::ssize(kLines); ++count) {
    StartFrame();
    sel_window_draw_sub(game, 5, kTop, std::span(kLines).first(count), kAnswers, {}, 2, 0,
                        KEY_DIR_0, 0, color::kWhite);
    const int answers_top = game.sys_button_key[KEY_DIR_0].area.y;
    EXPECT_EQ(answers_top, kTop + 115) << count;
    // Starts at the given top and can only move up, so it shows growth but not a band that begins
    // lower.
    float band_top = kTop;
    std::vector<const FontStrReqPos*> rows;
    for (int request = 0; request < game.req_cnt; ++request) {
      const FontStrReqPos& glyph = game.str_req[request];
      if (glyph.c == 0) band_top = std::min(band_top, static_cast<float>(AreaOf(request).y));
      if (glyph.c == u'行') rows.push_back(&glyph);  // one in each line, none in the answers
    }
    // Must hold before front() and back() are used; an empty list has neither.
    ASSERT_EQ(std::ssize(rows), count);
    EXPECT_GE(rows.front()->y, band_top) << count;
    for (size_t line = 1; line < rows.size(); ++line)
      EXPECT_NEAR(rows[line]->y - rows[line - 1]->y, 32, 0.5) << count;
    // From the bottom of the last line to the top of the answers.
    const float gap = answers_top - rows.back()->b;
    if (count == 2) first_line = rows.front()->y;
    if (count <= 3) {
      EXPECT_EQ(band_top, kTop) << count;
      if (count == 3) {
        // Two and three lines start at the same height, so the third line is added below without
        // moving the others.
        EXPECT_NEAR(rows.front()->y, first_line, 0.5);
      }
      full_gap = gap;
    } else {
      EXPECT_NEAR(gap, full_gap, 0.5) << count;
    }
  }
}

// The bar is one picture stretched to the volume, with the knob at its end and nothing beyond.
TEST_F(PrimitivesTest, AVolumeBarKeepsALowValueInSight) {
  struct Case {
    int value, bar;
  };
  // The bar is value * 50 / 100 wide, but a value of 1, which would give 0, still gets 2 pixels.
  // At 0 the bar is left out and the knob is the only request.
  for (const auto [value, bar] : {Case{1, 2}, {50, 25}, {100, 50}, {0, 0}}) {
    StartFrame();
    vol_gage_draw(game, value, 100, 300, 20, 50);
    ASSERT_EQ(game.req_cnt, bar == 0 ? 1 : 2) << value;
    const int knob = game.req_cnt - 1;
    EXPECT_EQ(PatternOf(knob), ptn::kVolumeKnob) << value;
    // The knob is 28 wide and centred on the end of the computed length, hence the 14. That length
    // is not raised to 2, so at a value of 1 the knob stands at 286, as it does at 0.
    EXPECT_EQ(AreaOf(knob), (RectInt{300 + value * 50 / 100 - 14, 20, 28, 28})) << value;
    if (bar == 0) continue;
    EXPECT_EQ(PatternOf(0), ptn::kVolumeBar) << value;
    EXPECT_EQ(AreaOf(0), (RectInt{300, 20, bar, get_ptn_height(game, ptn::kVolumeBar)})) << value;
  }
}

TEST_F(PrimitivesTest, ALayoutCentresItsTextOnTheLastButton) {
  const std::array layout = {LayoutItem(100, 200, 100, 100, 100, 100),
                             LayoutItem(ptn::kCursor, 10, 20, 100, 100, 100, 100, KEY_DIR_1),
                             LayoutItem(u"国", LayoutItem::kCentred, LayoutItem::kCentred, 20,
                                        color::kYellow, 0, text_style::kCentred)};
  drawLayoutItem(game, layout, true, 100, 100, 100, color::kWhite, 0, 0, false, false);
  EXPECT_EQ(AreaOf(0), (RectInt{110, 220, 28, 28}));
  const FontStrReqPos& glyph = game.str_req[1];
  // The button covers 110 to 138, so its middle is 124. The tolerance allows for the glyph's ink
  // not filling its advance evenly.
  EXPECT_NEAR((glyph.x + glyph.r) / 2, 124, 1);
  EXPECT_EQ(ColorChgHexadecimal(glyph.col), color::kYellow);
  EXPECT_TRUE(isKeyOnLayoutItem(KeyBit(KEY_DIR_1), layout));
}

// The shop's speech window stays empty until the first tap chooses a line.
TEST_F(PrimitivesTest, TheShopSpeechShowsALineOnlyOnceOneIsChosen) {
  const auto glyphs = [&] {
    int count = 0;
    for (int request = 0; request < game.req_cnt; ++request) count += game.str_req[request].c != 0;
    return count;
  };
  // The rest of the test depends on starting without a chosen line.
  ASSERT_EQ(game.idxSaveCharMsg, -1);
  drawSaveChar(game, 0, 100, 0, 10, 0);
  EXPECT_TRUE(IsPatternRequested(game, ptn::kPanelGround));
  EXPECT_EQ(glyphs(), 0);

  StartFrame();
  app.joyTrg = KeyBit(KEY_DIR_0);
  // The tap is handled before the text is drawn, so the line appears within the same call.
  drawSaveChar(game, 0, 100, 0, 10, KEY_DIR_0);
  EXPECT_EQ(game.idxSaveCharMsg, 0);
  EXPECT_GT(glyphs(), 0);
}

TEST_F(PrimitivesTest, AHeldLayoutButtonSinksWhatFollowsIt) {
  // A picture number of -1 does not make a pattern item: the constructor turns it into a window in
  // the lit choice bar style with a single ground.
  const LayoutItem bar(-1, 0, 0, 100, 100, 100, 100, 0);
  EXPECT_EQ(bar.type, LayoutItem::Type::kWindow);
  EXPECT_EQ(bar.ptn, window_style::kLitChoiceBar);
  EXPECT_EQ(bar.col, back_fill::kOnce);
  EXPECT_EQ(bar.cols, back_fill::kOnce);

  const std::array layout = {LayoutItem(100, 200, 100, 100, 100, 100),
                             LayoutItem(ptn::kCursor, 10, 20, 100, 100, 100, 100, KEY_DIR_1),
                             LayoutItem(ptn::kCursor, 50, 20, 100, 100, 100, 100, 0)};
  app.joy = KeyBit(KEY_DIR_1);
  app.joyTrg = 0;
  drawLayoutItem(game, layout, true, 100, 100, 100, color::kWhite, 0, 0, false, false);
  // The button sinks by 3 from (110, 220).
  EXPECT_EQ(AreaOf(0), (RectInt{113, 223, 28, 28}));
  // This item has no key of its own but takes over the offset of the held one before it: 100 + 50
  // + 3.
  EXPECT_EQ(AreaOf(1), (RectInt{153, 223, 28, 28}));
  // An item without a key answers 0.
  EXPECT_EQ(getKeyLayoutItem(std::span(layout).last(1)), 0);
}

TEST_F(PrimitivesTest, AnImageControlJumpsFirstAndGlidesAfterwards) {
  // The first request for a name has no earlier place to start from, so it takes effect at once
  // even though a time is given.
  reqImgCtrl(game, u"veil", {0, 0}, std::nullopt, 0, color::kBlack, 0.25f);
  reqImgCtrl(game, u"veil", {100, 0}, std::nullopt, 50, color::kBlack, 0.25f);
  const ImgCtrl& veil = *getClassImgCtrl(game, u"veil");
  // The clock moves first and the control is then recalculated; stepping alone would leave the old
  // place.
  const auto after = [&](int frames) {
    Step(frames);
    calcImgCtrl(game, u"veil");
    return veil.pos.x;
  };
  EXPECT_EQ(after(0), 0);
  // More than 80 of the 100 pixels are covered after five frames, and ten frames later the control
  // stands exactly at its target.
  EXPECT_THAT(after(5), testing::AllOf(testing::Gt(80), testing::Lt(100)));
  EXPECT_EQ(after(10), 100);
  EXPECT_EQ(veil.alp, 50);
  offImgCtrl(game, u"veil");
  // The control is gone after this, so the reference taken above must not be used any more.
  EXPECT_EQ(getClassImgCtrl(game, u"veil"), nullptr);
}

// A tinted number takes its set's own digits and signs; a plus stands at full strength, a minus
// at the number's alpha.
TEST_F(PrimitivesTest, TintedDigitsKeepTheirSetsPicturesAndTheMinusTakesTheirAlpha) {
  struct Case {
    int value;
    int sign;
    float sign_alpha;
  };
  // The 40 passed as alpha becomes 0.4 on the digit in both cases, and on the minus as well.
  for (const auto [value, sign, sign_alpha] :
       {Case{-5, ptn::kMinus, 0.4f}, {5, ptn::kPlus, 1.0f}}) {
    draw_kazu_img_colF(game, value, 1, 50, 50, 0xFF0000, digit_set::kSmall, 300.0f, 50.0f, 0, 1, 0,
                       40);
    ASSERT_EQ(game.req_cnt, 2) << value;
    // Request 0 is the digit and request 1 the sign, 8 pixels to its left; both carry the red
    // tint.
    for (int request = 0; request < 2; ++request) {
      EXPECT_FLOAT_EQ(game.req_col[request][0].r, 1.0f) << value;
      EXPECT_FLOAT_EQ(game.req_col[request][0].g, 0.0f) << value;
    }
    EXPECT_NEAR(game.req_col[0][0].a, 0.4f, 1e-3) << value;
    EXPECT_NEAR(game.req_col[1][0].a, sign_alpha, 1e-3) << value;
    EXPECT_THAT(TakePatterns(),
                ElementsAre(Placed{ptn::kSmallDigits + 5, 300, 50}, Placed{sign, 292, 50}))
        << value;
  }
}

}  // namespace
}  // namespace cathedrion
