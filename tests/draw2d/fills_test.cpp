/*
 * Calls the family of rectangle fills and compares the requests they leave in the frame: area,
 * four corner colours and flags. A table pairs each call with the alpha mode it runs under and the
 * fills it must produce; TakeFills reads these back and starts a new frame, so that no case sees
 * the requests of another. The colour setters and the effect of clipping on empty or outside fills
 * are checked apart.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"

namespace cathedrion {
namespace {

// What one fill of this frame requested.
struct Fill {
  RectInt area;
  // The order is that of req_col, clockwise from the top left, so a vertical gradation has equal
  // first and second colours and a horizontal one has equal first and last.
  uint32_t top_left, top_right, bottom_right, bottom_left;  // 0xAARRGGBB
  int flags;
  bool operator==(const Fill&) const = default;
  friend void PrintTo(const Fill& fill, std::ostream* out) {
    *out << fill.area.x << "," << fill.area.y << " " << fill.area.width << "x" << fill.area.height
         << " " << std::hex << fill.top_left << " " << fill.top_right << " " << fill.bottom_right
         << " " << fill.bottom_left << std::dec << " flags " << fill.flags;
  }
};

// Alpha is rounded here while ColorChgHexadecimal cuts the other channels down, so 0.5 becomes
// 0x80 as alpha but 0x7F as red, green or blue.
uint32_t Packed(engine::Color color) {
  return static_cast<uint32_t>(std::lround(color.a * 255)) << 24 |
         static_cast<uint32_t>(ColorChgHexadecimal(color));
}

class FillsTest : public DrawTest {
 protected:
  FillsTest() {
    // A display wider than the design: 125 pixels more on either side of the 1136 give 1386.
    game.screen_ofx = 125;
    game.screen_width = 1386;
    ResetClip(game);
  }

  // Reads the requests before StartFrame resets their count, and keeps them in drawing order.
  std::vector<Fill> TakeFills() {
    std::vector<Fill> fills;
    for (int i = 0; i < game.req_cnt; ++i) {
      const auto& col = game.req_col[i];
      fills.push_back({AreaOf(i), Packed(col[0]), Packed(col[1]), Packed(col[2]), Packed(col[3]),
                       game.req_flg[i]});
    }
    StartFrame();
    return fills;
  }

  static Fill Even(RectInt area, uint32_t argb, int flags = 0) {
    return {area, argb, argb, argb, argb, flags};
  }
};

TEST_F(FillsTest, ColourSettersTakeTheLowBitsOfEachChannel) {
  // 256 keeps 0x00 of its low eight bits, 0x1FF keeps 0xFF, and the alpha of 51 is 0x33.
  setColor(game, 256, 0x1FF, 0x80, 51);
  EXPECT_EQ(Packed(game.req_col2), 0x3300FF80u);
  // The packed form drops the top byte, here 0x7F, and makes the colour opaque.
  setColor(game, static_cast<int>(0x7F123456));
  EXPECT_EQ(Packed(game.req_col2), 0xFF123456u);
  __setColor(game, color::kYellow);
  // This overload changes req_col2 (40 is 0x28) but leaves the current colour and alpha that
  // __setColor stored.
  setColor(game, 0x102030, 40);
  EXPECT_EQ(Packed(game.req_col2), 0x28102030u);
  EXPECT_EQ(game.shared_data.now_col, color::kYellow);
  EXPECT_EQ(game.shared_data.now_alpha, 255);
  // The alpha of 0.3 leaves no trace in the result, and 0.5 * 255 = 127.5 is cut to 0x7F.
  EXPECT_EQ(ColorChgHexadecimal({1.0f, 0.5f, 0.0f, 0.3f}), 0xFF7F00);
  EXPECT_EQ(ColorChgHexadecimal({0.0f, 2.0f, 0.0f, 1.0f}), 0x01FE00);
}

TEST_F(FillsTest, EveryMemberOfTheFamilyMakesOneFill) {
  const RectInt whole{0, 0, kScreenWidth, kScreenHeight};
  // The extended screen and 5 pixels beyond each side: -125 - 5 = -130, and 1386 + 10 = 1396. Of
  // the calls below that cover the design screen, _fillRect and fillRectRGB give this area while
  // __fillRect stays at the design size.
  const RectInt widened{-130, 0, 1396, 640};
  const RectInt box{10, 20, 30, 40};
  using Draw = std::function<void()>;
  struct Case {
    const char* name;
    // Put into shared_data before the call. Some members choose the blend or the direction of a
    // gradation by it, others take their mode as an argument and ignore it.
    int alpha_mode;
    Draw draw;
    // An empty list demands that the call requests nothing, as for a mode the member does not
    // draw.
    std::vector<Fill> fills;
  };
  const int red = 0xFF0000;
  const std::array<int, 2> reds{red, 0x00FF00};
  // Flag 16 marks the additive fills. Alpha comes in two scales: fillRect_halfRGB takes 64 of 255
  // as 0x40, while fillRectPolyAlpha takes 50 of 100 as 127, 0x7F, and the gradations take 20 of
  // 100 as 51, 0x33. Members without a colour argument show 0x80336699, set before each case. The
  // lambdas hold the locals by reference, so the table must not outlive this test body.
  const Case cases[] = {
      {"__fillRect",
       1,
       [&] { __fillRect(game, 0, 0, kScreenWidth, kScreenHeight); },
       {Even(whole, 0x80336699)}},
      {"__fillRectF",
       0,
       [&] { __fillRectF(game, 10.f, 20.f, 30.f, 40.f); },
       {Even(box, 0x80336699)}},
      {"fillRect 5", 0, [&] { fillRect(game, 10, 20, 30, 40, 16); }, {Even(box, 0x80336699, 16)}},
      {"fillRectF 5",
       0,
       [&] { fillRectF(game, 10.f, 20.f, 30.f, 40.f, 16); },
       {Even(box, 0x80336699, 16)}},
      {"_fillRect",
       0,
       [&] { _fillRect(game, 0, 0, kScreenWidth, kScreenHeight); },
       {Even(widened, 0x80336699)}},
      {"fillRect_half",
       1,
       [&] { fillRect_half(game, 10, 20, 30, 40, 50); },
       {Even(box, 0x80336699)}},
      {"fillRect_halfRGB",
       1,
       [&] { fillRect_halfRGB(game, 10, 20, 30, 40, red, 64, 1); },
       {Even(box, 0x40FF0000)}},
      {"fillRect_halfRGB add",
       0,
       [&] { fillRect_halfRGB(game, 10, 20, 30, 40, red, 64, 2); },
       {Even(box, 0x40FF0000, 16)}},
      {"fillRect_halfRGB_F",
       0,
       [&] { fillRect_halfRGB_F(game, 10.f, 20.f, 30, 40, red, 64, 2); },
       {Even(box, 0x40FF0000, 16)}},
      {"fillRectRGB",
       2,
       [&] { fillRectRGB(game, 0, 0, kScreenWidth, kScreenHeight, 0xCC000000); },
       {Even(widened, 0xCC000000)}},
      {"fillRectRGB 1137",
       1,
       [&] { fillRectRGB(game, 0, 0, 1137, kScreenHeight, 0xCC000000); },
       {Even({0, 0, 1137, 640}, 0xCC000000, 16)}},
      {"fillRectRgba",
       1,
       [&] { fillRectRgba(game, 10, 20, 99, 30, 40, 0x12FF0000, 50); },
       {Even(box, 0x7FFF0000, 16)}},
      {"fillRectPolyAlpha",
       0,
       [&] { fillRectPolyAlpha(game, 10, 20, 30, 40, red, 50); },
       {Even(box, 0x7FFF0000)}},
      {"fillRectPolyAlphaF",
       1,
       [&] { fillRectPolyAlphaF(game, 10.f, 20.f, 30, 40, red, 100); },
       {Even(box, 0xFFFF0000, 16)}},
      {"drawPoly_alpha",
       0,
       [&] { drawPoly_alpha(game, 10, 20, 30, 40, red, 50); },
       {Even(box, 0x7FFF0000)}},
      {"drawPoly_col half",
       0,
       [&] { drawPoly_col(game, 10, 20, 30, 40, 45, reds, 9, 1); },
       {Even(box, 0x80FF0000)}},
      {"drawPoly_col add",
       1,
       [&] { drawPoly_col(game, 10, 20, 30, 40, 45, reds, 9, 2); },
       {Even(box, 0xFFFF0000, 16)}},
      {"drawPoly_col none", 0, [&] { drawPoly_col(game, 10, 20, 30, 40, 45, reds, 9, 0); }, {}},
      {"fillRectPoly",
       0,
       [&] { fillRectPoly(game, 10, 20, 99, 30, 40, 0x33FF0000, 1); },
       {Even(box, 0x80FF0000)}},
      {"fillRectPoly add",
       0,
       [&] { fillRectPoly(game, 10, 20, 99, 30, 40, red, 2); },
       {Even(box, 0xFFFF0000, 16)}},
      {"fillRectPolyAng",
       0,
       [&] { fillRectPolyAng(game, 10, 20, 99, 30, 40, red, 1, 90); },
       {Even(box, 0x80FF0000)}},
      {"fillRectPolyAng none",
       0,
       [&] { fillRectPolyAng(game, 10, 20, 99, 30, 40, red, 3, 90); },
       {}},
      {"fillRectHalf 0",
       0,
       [&] { fillRectHalf(game, 10, 20, 99, 30, 40, red); },
       {Even(box, 0x80FF0000)}},
      {"fillRectHalf 1",
       1,
       [&] { fillRectHalf(game, 10, 20, 99, 30, 40, red); },
       {Even(box, 0xFFFF0000, 16)}},
      {"fillRectHalf 3", 3, [&] { fillRectHalf(game, 10, 20, 99, 30, 40, red); }, {}},
      {"fill_gradation",
       1,
       [&] { fill_gradation(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 0, 0); },
       {{box, 0xFFFF0000, 0xFFFF0000, 0x330000FF, 0x330000FF, 0}}},
      {"fill_gradation 4",
       0,
       [&] { fill_gradation(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 4, 0); },
       {{box, 0xFFFF0000, 0x330000FF, 0x330000FF, 0xFFFF0000, 0}}},
      {"fill_gradation vec",
       0,
       [&] { fill_gradation(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 2, 1); },
       {{box, 0xFFFF0000, 0x330000FF, 0x330000FF, 0xFFFF0000, 16}}},
      {"fillRectGradationRGB 3",
       3,
       [&] { fillRectGradationRGB(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 0); },
       {{box, 0xFFFF0000, 0x330000FF, 0x330000FF, 0xFFFF0000, 0}}},
      {"fillRectGradationRGB 1",
       1,
       [&] { fillRectGradationRGB(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 0); },
       {{box, 0xFFFF0000, 0xFFFF0000, 0x330000FF, 0x330000FF, 16}}},
      {"fillRectGradationRGB 1 vec",
       1,
       [&] { fillRectGradationRGB(game, 10, 20, 30, 40, red, 0xFF, 100, 20, 1); },
       {{box, 0xFFFF0000, 0x330000FF, 0x330000FF, 0xFFFF0000, 16}}},
  };
  for (const auto& [name, alpha_mode, draw, fills] : cases) {
    // Colour and alpha mode are set anew for each case because a member may change them, as the
    // check after the loop shows for fillRectHalf.
    setColor(game, 0x336699, 128);
    game.shared_data.alpha_mode = static_cast<int8_t>(alpha_mode);
    draw();
    EXPECT_THAT(TakeFills(), testing::ElementsAreArray(fills)) << name;
  }
  // From mode 1, fillRectHalf leaves the shared mode at 0, so a fill after it does not inherit the
  // additive blend.
  game.shared_data.alpha_mode = 1;
  fillRectHalf(game, 10, 20, 99, 30, 40, red);
  EXPECT_EQ(game.shared_data.alpha_mode, 0);
}

TEST_F(FillsTest, WithoutClippingAnEmptyFillIsStillARequest) {
  game.clip_enable_flg = false;
  fillRect(game, 10, 10, 0, 5);
  EXPECT_EQ(game.req_cnt, 1);
  game.clip_enable_flg = true;
  // The clip spans y 100 to 150 with the lower edge excluded. The fill at 140 ends exactly on that
  // edge and is kept; the one at 150 begins there and is dropped. With the unclipped empty fill
  // from before, still in the same frame, that makes two requests.
  setClipPush(game);
  setClip(game, 100, 100, 50, 50);
  fillRect(game, 100, 140, 50, 10);
  fillRect(game, 100, 150, 50, 10);
  setClipPop(game);
  EXPECT_EQ(game.req_cnt, 2);
}

}  // namespace
}  // namespace cathedrion
