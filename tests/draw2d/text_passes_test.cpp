/*
 * Checks the text drawing calls by reading back the glyph requests they leave in a frame and
 * comparing position, colour and alpha with a list in drawing order. The fixture first draws one
 * plain character and keeps where it landed, so expectations are offsets that do not depend on the
 * font's own bearings. A test sets colours and the app-wide offsets and alphas, draws, then calls
 * TakeGlyphs, which reads the glyphs and starts a new frame for the next case. The last three
 * tests look at font sizes, measured widths and box areas instead.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/text.h"

namespace cathedrion {
namespace {

using namespace text_style;

// Three different pure colours, so the rgb of a glyph alone tells whether the body, ring or shadow
// pass drew it.
constexpr int kBody = 0x00FF00;
constexpr int kRing = 0xFF0000;
constexpr int kShade = 0x0000FF;

// A glyph of this frame, against where the same character lands when drawn plainly at (100, 100).
struct Glyph {
  // operator== compares these exactly, so the expected offsets stay on quarters and halves of a
  // pixel, which a float holds without rounding.
  float dx, dy;
  int rgb, alpha;
  bool operator==(const Glyph&) const = default;
  // GoogleTest finds this by argument-dependent lookup when a match fails. A shadow glyph prints
  // as (1,1) ff/255, with the colour in hex and the alpha in decimal.
  friend void PrintTo(const Glyph& glyph, std::ostream* out) {
    *out << "(" << glyph.dx << "," << glyph.dy << ") " << std::hex << glyph.rgb << std::dec << "/"
         << glyph.alpha;
  }
};

class TextPassesTest : public DrawTest {
 protected:
  TextPassesTest() {
    setFont(game, 0, 18);
    setHutiColor(game, kRing, 255);
    setShadowColor(game, kShade, 255);
    // The body's 200 differs from the 255 of ring and shadow, which lets the tests see whether a
    // pass takes the text's alpha or its own.
    __setColor(game, kBody, 200);
    drawString_wt(game, u"A", 100, 100);
    // Has to be read before StartFrame, while the reference glyph is still among the frame's
    // requests.
    origin_ = {game.str_req[game.font_str_req_dict[0]].x,
               game.str_req[game.font_str_req_dict[0]].y};
    StartFrame();
  }

  // Call it once after each drawing: glyphs left in the frame would be counted with those of the
  // next case.
  std::vector<Glyph> TakeGlyphs() {
    std::vector<Glyph> glyphs;
    for (const int i : game.font_str_req_dict) {
      const auto& glyph = game.str_req[i];
      // The request holds alpha as a fraction of 1. Rounding brings 200 / 255 back to 200 even
      // when the float product falls just short, where a plain cast would give 199.
      glyphs.push_back({glyph.x - origin_.x, glyph.y - origin_.y, ColorChgHexadecimal(glyph.col),
                        static_cast<int>(std::lround(glyph.col.a * 255))});
    }
    StartFrame();
    return glyphs;
  }

  // Builds one outline pass in the order given, moved by dx and dy: the offset (-2, 0) with dx = 5
  // is expected at (3, 0).
  static std::vector<Glyph> Ring(std::initializer_list<std::pair<float, float>> offsets, int rgb,
                                 int alpha, float dx = 0, float dy = 0) {
    std::vector<Glyph> glyphs;
    for (const auto& [x, y] : offsets) glyphs.push_back({x + dx, y + dy, rgb, alpha});
    return glyphs;
  }

  engine::Vec2 origin_;
};

// The order of the parts is the expected drawing order, so rings are passed before the body they
// lie under.
std::vector<Glyph> Join(std::initializer_list<std::vector<Glyph>> parts) {
  std::vector<Glyph> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(TextPassesTest, FloatStylesDrawTheirRingsThenTheBody) {
  // Kept as a float because these calls centre without rounding to whole pixels.
  const float half = 0.5f * get_str_width(game, u"A");
  struct Case {
    int type;
    std::vector<Glyph> glyphs;
  };
  // The position (100.25, 100.5) makes any rounding visible. Both outline styles take the text's
  // alpha of 200, the shadow keeps its own 255, and kOutlineOnly still ends with the body. Bold
  // combined with outline gives the two bold glyphs and no ring.
  const Case cases[] = {
      {kPlain, {{0.25f, 0.5f, kBody, 200}}},
      {kCentred, {{0.25f - half, 0.5f, kBody, 200}}},
      {kBold, {{0.25f, 0.5f, kBody, 200}, {1.25f, 0.5f, kBody, 200}}},
      {kOutline, Join({Ring({{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                            kRing, 200, 0.25f, 0.5f),
                       {{0.25f, 0.5f, kBody, 200}}})},
      {kOutlineOnly, Join({Ring({{-2, -1},
                                 {2, -1},
                                 {2, 1},
                                 {-2, 1},
                                 {-1, -2},
                                 {1, -2},
                                 {1, 2},
                                 {-1, 2},
                                 {-2, 0},
                                 {0, -2},
                                 {2, 0},
                                 {0, 2},
                                 {-2, -2},
                                 {2, -2},
                                 {2, 2},
                                 {-2, 2}},
                                kRing, 200, 0.25f, 0.5f),
                           {{0.25f, 0.5f, kBody, 200}}})},
      {kShadow, {{1.25f, 1.5f, kShade, 255}, {0.25f, 0.5f, kBody, 200}}},
      {kBold | kOutline, {{0.25f, 0.5f, kBody, 200}, {1.25f, 0.5f, kBody, 200}}},
  };
  for (const auto& [type, expected] : cases) {
    drawString_subF(game, u"A", 100.25f, 100.5f, type);
    // Order and count both have to match, so a pass too many fails as well as a misplaced one.
    EXPECT_THAT(TakeGlyphs(), testing::ElementsAreArray(expected)) << type;
  }
}

TEST_F(TextPassesTest, FloatStylesAddFontyAndLeaveTheColourAloneWhenPlain) {
  app.fonty = 4;
  __setColor(game, kBody, 200);
  // Set after __setColor, so a plain drawing that went back to the __setColor colour would show
  // kBody instead of 0x123456.
  setColor(game, 0x123456, 50);
  drawString_subF(game, u"A", 100, 100, kPlain);
  EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{0, 4, 0x123456, 50}));
  EXPECT_EQ(ColorChgHexadecimal(game.req_col2), 0x123456);
  // With a ring alpha of 0 the ring glyphs are left out altogether, and the body returns to the
  // colour and alpha given to __setColor.
  app.huti_alpha = 0;
  drawString_subF(game, u"A", 100, 100, kOutline);
  EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{0, 4, kBody, 200}));
}

TEST_F(TextPassesTest, FixedPitchTextPlacesEachCharacterAlone) {
  struct Case {
    int type, huti_alpha, shadow_alpha;
    std::vector<Glyph> glyphs;
  };
  // Three characters at a pitch of 5 take 15 pixels, so centring moves them left by 15 / 2 = 7.
  // Bold and shadow finish one character before the next, while the outline draws the rings of the
  // whole string before its first body. Here the ring has four positions two pixels out and uses
  // huti_alpha.
  const Case cases[] = {
      {kPlain, 255, 255, {{0, 0, kBody, 200}, {5, 0, kBody, 200}, {10, 0, kBody, 200}}},
      {kCentred, 255, 255, {{-7, 0, kBody, 200}, {-2, 0, kBody, 200}, {3, 0, kBody, 200}}},
      {kBold,
       255,
       255,
       {{0, 0, kBody, 200},
        {1, 0, kBody, 200},
        {5, 0, kBody, 200},
        {6, 0, kBody, 200},
        {10, 0, kBody, 200},
        {11, 0, kBody, 200}}},
      {kOutline, 128, 255,
       Join({Ring({{-2, 0}, {0, -2}, {2, 0}, {0, 2}}, kRing, 128),
             Ring({{-2, 0}, {0, -2}, {2, 0}, {0, 2}}, kRing, 128, 5),
             Ring({{-2, 0}, {0, -2}, {2, 0}, {0, 2}}, kRing, 128, 10),
             {{0, 0, kBody, 200}, {5, 0, kBody, 200}, {10, 0, kBody, 200}}})},
      {kShadow,
       255,
       100,
       {{1, 1, kShade, 100},
        {0, 0, kBody, 200},
        {6, 1, kShade, 100},
        {5, 0, kBody, 200},
        {11, 1, kShade, 100},
        {10, 0, kBody, 200}}},
  };
  for (const auto& [type, huti_alpha, shadow_alpha, expected] : cases) {
    app.huti_alpha = huti_alpha;
    app.shadow_alpha = shadow_alpha;
    drawString_sub(game, u"AAA", 100, 100, type, 5);
    EXPECT_THAT(TakeGlyphs(), testing::ElementsAreArray(expected)) << type;
  }
  // Set only after the table, whose rows expect a vertical offset of 0.
  app.fonty = 3;
  drawString_sub(game, u"A", 100, 100, kPlain, 5);
  EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{0, 3, kBody, 200}));
}

TEST_F(TextPassesTest, FadedTextDrawsItsOutlineOrShadowAtItsAlpha) {
  struct Case {
    int type;
    std::vector<Glyph> glyphs;
    int now_alpha;
  };
  // Plain and bold ignore the alpha of 90 passed in and keep the current 200. Outline and shadow
  // use 90 for both passes and leave it behind as the current alpha.
  const Case cases[] = {
      {kPlain, {{0, 0, kBody, 200}}, 200},
      {kBold, {{0, 0, kBody, 200}, {1, 0, kBody, 200}}, 200},
      {kOutline, Join({Ring({{-1, 0}, {0, -1}, {1, 0}, {0, 1}}, kRing, 90), {{0, 0, kBody, 90}}}),
       90},
      {kShadow, {{1, 1, kShade, 90}, {0, 0, kBody, 90}}, 90},
  };
  for (const auto& [type, expected, now_alpha] : cases) {
    // Repeated for each case because the outline case leaves now_alpha at 90, which the next one
    // would otherwise start from.
    __setColor(game, kBody, 200);
    drawString_alpha(game, u"A", 100, 100, type, 90);
    EXPECT_THAT(TakeGlyphs(), testing::ElementsAreArray(expected)) << type;
    EXPECT_EQ(game.shared_data.now_alpha, now_alpha) << type;
    EXPECT_EQ(game.shared_data.now_col, kBody) << type;
  }
  app.fonty = 2;
  __setColor(game, kBody, 200);
  // Whole-number division here, unlike the float calls: a width of 11 would shift the text by 5,
  // not 5.5.
  const int half = get_str_width(game, u"A") / 2;
  drawString_alpha(game, u"A", 100, 100, kCentred, 90);
  EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{static_cast<float>(-half), 2, kBody, 200}));
}

TEST_F(TextPassesTest, RightAlignedTextAddsFontyOnlyWithItsShadow) {
  const float width = get_str_width(game, u"A");
  app.fonty = 5;
  // The shadow is still expected at 255 with this at 0, and the body at 255 instead of 200. The
  // shadow's y is 1 + 5 = 6.
  app.shadow_alpha = 0;
  drawStringRight_sub(game, u"A", 100, 100, kShadow);
  EXPECT_THAT(TakeGlyphs(),
              testing::ElementsAre(Glyph{1 - width, 6, kShade, 255}, Glyph{-width, 5, kBody, 255}));
  __setColor(game, kBody, 200);
  drawStringRight_sub(game, u"A", 100, 100, kPlain);
  // The plain style leaves fonty out: y stays 0 although fonty is still 5.
  EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{-width, 0, kBody, 200}));
}

TEST_F(TextPassesTest, PlacedTextAtFractionalPositions) {
  const float half = 0.5f * get_str_width(game, u"A");
  using Draw = std::function<void()>;
  struct Case {
    const char* name;
    Draw draw;
    float dx;
  };
  // The last argument of j_drawStringF centres the text only when it is 1; 0 and 2 both start at
  // x.
  const Case cases[] = {
      {"_drawStringWidthF", [&] { _drawStringWidthF(game, u"A", 100.25f, 100.5f); }, 0.25f},
      {"drawStringF", [&] { drawStringF(game, u"A", 100.25f, 100.5f); }, 0.25f},
      {"drawString_wtF", [&] { drawString_wtF(game, u"A", 100.25f, 100.5f); }, 0.25f},
      {"_drawStringCenterF", [&] { _drawStringCenterF(game, u"A", 100.25f, 100.5f); },
       0.25f - half},
      {"_drawStringWidthCenterF",
       [&] { EXPECT_EQ(_drawStringWidthCenterF(game, u"A", 100.25f, 100.5f), 0); }, 0.25f - half},
      {"j_drawStringF 1", [&] { j_drawStringF(game, u"A", 100.25f, 100.5f, 1); }, 0.25f - half},
      {"j_drawStringF 0", [&] { j_drawStringF(game, u"A", 100.25f, 100.5f, 0); }, 0.25f},
      {"j_drawStringF 2", [&] { j_drawStringF(game, u"A", 100.25f, 100.5f, 2); }, 0.25f},
      {"drawString", [&] { drawString(game, u"A", 100, 100, 3, 1); }, 0},
  };
  for (const auto& [name, draw, dx] : cases) {
    draw();
    // The drawString row passes whole coordinates, so it alone has no half pixel in y.
    const float dy = std::string_view(name) == "drawString" ? 0.f : 0.5f;
    EXPECT_THAT(TakeGlyphs(), testing::ElementsAre(Glyph{dx, dy, kBody, 200})) << name;
  }
}

TEST_F(TextPassesTest, FontSizesAndTypes) {
  setFont(game, 0, 20);
  EXPECT_EQ(setFont(game, 0, kKeepFontSize), 20);
  EXPECT_EQ(game.font_size, 20);
  // Returns the size that was set before, 20, while the new size becomes 18.
  EXPECT_EQ(setFont(game, 7, -2), 20);
  EXPECT_EQ(game.font_size, 18);
  EXPECT_EQ(game.old_font_size, 18);
  // Changes the current size only. old_font_size keeps the 18 from setFont, which is what
  // kKeepFontSize goes back to at the end.
  set_font_type2(game, 33);
  EXPECT_EQ(game.font_size, 33);
  EXPECT_EQ(game.old_font_size, 18);
  set_font_type(game, 2);
  EXPECT_EQ(game.font_size, 33);
  set_font_type(game, 1);
  EXPECT_EQ(game.font_size, 14);
  EXPECT_EQ(game.old_font_size, 18);
  set_font_type_eng(40);
  EXPECT_EQ(game.font_size, 14);
  EXPECT_EQ(setFont(game, 0, kKeepFontSize), 18);
  EXPECT_EQ(game.font_size, 18);
}

// Uncentred, since a centred line uses the width up.
TEST_F(TextPassesTest, CodedTextMeasuresItsPlainTextAndMakesRoomForAnItemIcon) {
  // Starting from a ring alpha of 0 shows that the 255 expected below was set by the drawing.
  setHutiColor(game, kRing, 0);
  const int width = get_str_width(game, u"AB");
  // The codes between the letters add nothing to the returned width; the 30 extra pixels appear
  // only in cur_msg_len.
  EXPECT_EQ(_code_drawString2(game, u"A%C7%B", 100, 100, 12, 0, 0), width);
  EXPECT_EQ(app.cur_msg_len, width + 30);
  EXPECT_EQ(_code_drawString2(game, u"AB", 100, 100, 0, 0, 0), width);
  EXPECT_EQ(app.cur_msg_len, width);
  EXPECT_EQ(app.icon_ofs_x, 0);
  EXPECT_EQ(app.huti_col, kRing);
  EXPECT_EQ(app.huti_alpha, 255);
}

TEST_F(TextPassesTest, ALabelOpenedAtTheEndIsAnEmptyBox) {
  drawStringLabel(game, u"AB%1", 10, 10);
  // Must hold before requests 2 and 3 are read.
  ASSERT_EQ(game.req_cnt, 4);
  // The outer box lies one pixel outside the inner one on each side: 4 x 21 around 2 x 19.
  EXPECT_EQ(AreaOf(2), (RectInt{10 + get_str_width(game, u"AB") + 1 - 1, 9, 4, 21}));
  EXPECT_EQ(AreaOf(3), (RectInt{10 + get_str_width(game, u"AB") + 1, 10, 2, 19}));
}

}  // namespace
}  // namespace cathedrion
