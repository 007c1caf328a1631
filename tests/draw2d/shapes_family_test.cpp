/*
 * Calls the line, arc, triangle, square and outline functions and reads back what they leave in
 * the request arrays of game: count, flag, corner positions and colours. Requests are numbered
 * from 0 within a frame, so a test that draws again calls StartFrame first and reads index 0
 * afresh. A line is one quad whose corners 1 and 2 form its far end; their average is the tip,
 * whichever way the line is turned.
 */
#include <gmock/gmock.h>

#include <array>

#include "draw2d/draw_fixture.h"
#include "draw2d/shapes.h"

namespace cathedrion {
namespace {

using ShapesFamilyTest = DrawTest;

// With start and end equal there is no direction to turn to. The quad still reaches 0.5 pixel back
// and to both sides and 0.9 forward, so x runs from 9.5 to 10.9.
TEST_F(ShapesFamilyTest, AnEmptyLineIsAnUnturnedQuadAroundItsPoint) {
  drawLine(game, 10.f, 20.f, 10.f, 20.f, engine::kWhite);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_NEAR(game.req_vert[0][0].x, 9.5, 1e-4);
  EXPECT_NEAR(game.req_vert[0][0].y, 19.5, 1e-4);
  EXPECT_NEAR(game.req_vert[0][2].x, 10.9, 1e-4);
  EXPECT_NEAR(game.req_vert[0][2].y, 20.5, 1e-4);
}

TEST_F(ShapesFamilyTest, RunsOfPixelsEndOnTheirLastPixel) {
  // The length counts the first pixel too: 5 from x = 10 ends on pixel 14, and the overhang makes
  // that 14.9.
  drawLineWidth(game, 10, 20, 5);
  EXPECT_NEAR(game.req_vert[0][1].x, 14.9, 1e-4);
  EXPECT_NEAR(game.req_vert[0][1].y, 19.5, 1e-4);
  StartFrame();
  drawLineHeight(game, 10, 20, 5);
  const engine::Vec3 tip = (game.req_vert[0][1] + game.req_vert[0][2]) / 2;
  EXPECT_NEAR(tip.x, 10, 1e-3);
  EXPECT_NEAR(tip.y, 24.9, 1e-3);
}

TEST_F(ShapesFamilyTest, PolyLinesAndArcsLeaveTheirColourAtNoAlpha) {
  drawLinePoly(game, 0, 0, 10, 0, 0, 0x123456, 2);
  EXPECT_EQ(game.req_flg[0], 0);
  EXPECT_FLOAT_EQ(game.req_col2.r, 0x12 / 255.f);
  StartFrame();
  drawCirclePoly(game, 100, 50, 200, 200, 0, 0xFF0000, 0, 17, 2);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_FLOAT_EQ(game.req_col2.g, 0);
  // One chord from 0 degrees, right of the centre, to 18, below the right; it overhangs its end
  // by 0.9 pixel.
  const engine::Vec2 p = {300, 200};
  // cos_get and sin_get take degrees and return fixed point with 65536 as one, so q is about
  // (295.1, 215.5).
  const engine::Vec2 q(200 + 100 * cos_get(18) / 65536, 200 + 50 * sin_get(18) / 65536);
  const engine::Vec2 tip_should = q + (q - p) * (0.9f / engine::Distance(p, q));
  const engine::Vec3 tip = (game.req_vert[0][1] + game.req_vert[0][2]) / 2;
  EXPECT_NEAR(tip.x, tip_should.x, 1e-3);
  EXPECT_NEAR(tip.y, tip_should.y, 1e-3);
  StartFrame();
  // An arc that ends before it starts (20 to 10) or where it starts (30 to 30) queues nothing.
  drawCirclePoly(game, 100, 50, 200, 200, 0, 0xFF0000, 20, 10, 0);
  fillCirclePoly2(game, 100, 50, 200, 200, 0, 0, 0xFFFFFF, 30, 30, 0);
  EXPECT_EQ(game.req_cnt, 0);
}

TEST_F(ShapesFamilyTest, TrianglesTurnTheAdditiveModeIntoItsFlag) {
  drawTriangle(game, 0, 0, 10, 0, 0, 10, 2, engine::kWhite);
  ASSERT_EQ(game.req_cnt, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.req_flg[i], 16) << i;
  StartFrame();
  fillTriangle(game, 1, 2, 3, 4, 5, 6, 3, engine::kWhite, engine::kBlack, engine::kWhite);
  ASSERT_EQ(game.req_cnt, 1);
  // The 3 arrives unchanged as the flag here, whereas drawTriangle_col in the next test gives flag
  // 0 for mode 3.
  EXPECT_EQ(game.req_flg[0], 3);
  EXPECT_EQ(game.req_vcnt[0], 3);
  EXPECT_EQ(game.req_vert[0][2].x, 5);
  // Only three corners count, as req_vcnt says; the fourth is left at zero.
  EXPECT_EQ(game.req_vert[0][3].x, 0);
  EXPECT_EQ(game.req_vert[0][3].y, 0);
  EXPECT_EQ(game.req_col[0][1], engine::kBlack);
}

TEST_F(ShapesFamilyTest, BlendModesOfOneColourTriangles) {
  const std::array<float, 6> point = {0, 0, 10, 0, 0, 10};
  const std::array<int, 1> col = {0x00FF00};
  // Modes 1 and 4 change only the alpha and mode 2 only the flag; 0, 3 and the out-of-range 9 draw
  // opaque and unflagged.
  const struct {
    int mode, flag;
    float alpha;
  } cases[] = {{1, 0, .5f}, {2, 16, 1}, {3, 0, 1}, {4, 0, .7f}, {0, 0, 1}, {9, 0, 1}};
  for (const auto& c : cases) {
    StartFrame();
    drawTriangle_col(game, point, 3, 0, col, 1, c.mode);
    ASSERT_EQ(game.req_cnt, 1) << c.mode;
    EXPECT_EQ(game.req_flg[0], c.flag) << c.mode;
    EXPECT_NEAR(game.req_col[0][0].a, c.alpha, 1e-5) << c.mode;
    EXPECT_FLOAT_EQ(game.req_col[0][2].g, 1) << c.mode;
  }
  StartFrame();
  fillTrianglePoly(game, 0, 0, 10, 0, 0, 10, 0, 0x0000FF, 4);
  EXPECT_NEAR(game.req_col[0][0].a, .7f, 1e-5);
  EXPECT_FLOAT_EQ(game.req_col[0][0].b, 1);
}

TEST_F(ShapesFamilyTest, EachCornerOfASquareHasItsOwnColour) {
  drawSquare_col(game, 0, 0, 10, 0, 10, 10, 0, 10, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 50);
  ASSERT_EQ(game.req_cnt, 1);
  EXPECT_EQ(game.req_flg[0], 0);
  EXPECT_EQ(game.req_vcnt[0], 4);
  EXPECT_EQ((engine::Color{game.req_col[0][0]}), (engine::Color{1, 0, 0, .5f}));
  EXPECT_EQ((engine::Color{game.req_col[0][1]}), (engine::Color{0, 1, 0, .5f}));
  EXPECT_EQ((engine::Color{game.req_col[0][2]}), (engine::Color{0, 0, 1, .5f}));
  EXPECT_EQ((engine::Color{game.req_col[0][3]}), (engine::Color{1, 1, 1, .5f}));
  EXPECT_EQ(game.req_vert[0][2].x, 10);
  EXPECT_EQ(game.req_vert[0][3].y, 10);
}

TEST_F(ShapesFamilyTest, AnOutlineRunsTopBottomLeftRight) {
  _drawRect(game, 100, 100, 10, 10);
  ASSERT_EQ(game.req_cnt, 4);
  // Each line's far end, 0.9 pixel beyond it.
  const auto tip = [&](int i) { return (game.req_vert[i][1] + game.req_vert[i][2]) / 2; };
  // The far side lies at 100 + 10 = 110, not on pixel 109.
  EXPECT_NEAR(tip(0).x, 110.9, 1e-3);
  EXPECT_NEAR(tip(1).y, 110, 1e-3);
  EXPECT_NEAR(tip(2).y, 110.9, 1e-3);
  EXPECT_NEAR(tip(3).x, 110, 1e-3);
  EXPECT_NEAR(tip(3).y, 110.9, 1e-3);
}

}  // namespace
}  // namespace cathedrion
