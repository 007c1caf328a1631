/*
 * Checks the drawing of layout items by drawing everything twice, once through the layout call
 * under test and once through the plain window, text or pattern calls with places worked out by
 * hand. Take() turns the requests of the frame into comparable values and starts a new frame, so a
 * test draws, takes, draws the expected picture and takes again. Key registration, font size and
 * shadow colour live in the shared game and app state, which is why they are set before a draw and
 * read straight after it. The shopkeeper tests follow the same pattern and add a replay of the
 * random channel.
 */
#include "draw2d/layout_items.h"
#include "data/economy_texts.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "pictures/cursors.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;

// Everything that the requests of a frame show, so that two ways of drawing can be compared.
struct Drawn {
  int texture;
  // The x and y of the four corners in request order, so entries 4 and 5 are the third corner,
  // which lies opposite the first.
  std::array<float, 8> corners;
  std::array<float, 4> colour;
  // Zero for a request that is not text, which lets a test tell glyphs from the pieces of a
  // window.
  char16_t glyph;
  std::array<float, 4> glyph_box;  // placed at the flush; until then only in the glyph's record
  std::array<float, 4> glyph_colour;
  // Floats are compared exactly. This works because the expected picture goes through the same
  // drawing code, but a position worked out in another order could differ in its last bit and
  // fail.
  bool operator==(const Drawn&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch. Two
  // opposite corners are printed, so items that differ in the other two look alike in the message.
  friend void PrintTo(const Drawn& d, std::ostream* out) {
    *out << "tex " << d.texture << " at " << d.corners[0] << "," << d.corners[1] << "-"
         << d.corners[4] << "," << d.corners[5] << " rgba " << d.colour[0] << "," << d.colour[1]
         << "," << d.colour[2] << "," << d.colour[3] << " glyph " << int(d.glyph) << " box "
         << d.glyph_box[0] << "," << d.glyph_box[1] << "-" << d.glyph_box[2] << ","
         << d.glyph_box[3] << " rgba " << d.glyph_colour[0] << "," << d.glyph_colour[1] << ","
         << d.glyph_colour[2] << "," << d.glyph_colour[3];
  }
};

class LayoutItemsTest : public DrawTest {
 protected:
  // The requests drawn so far, after which the frame starts afresh.
  std::vector<Drawn> Take() {
    std::vector<Drawn> drawn;
    for (int i = 0; i < game.req_cnt; ++i) {
      const auto& v = game.req_vert[i];
      // The colour of the first corner stands for the whole request, so a gradient across the
      // corners would not be noticed.
      const auto& c = game.req_col[i][0];
      // The glyph's record has the same index as its request.
      const FontStrReqPos& g = game.str_req[i];
      drawn.push_back({game.req_tno[i],
                       {v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, v[3].x, v[3].y},
                       {c.r, c.g, c.b, c.a},
                       g.c,
                       {g.x, g.y, g.r, g.b},
                       {g.col.r, g.col.g, g.col.b, g.col.a}});
    }
    // Comes after the copying, because the requests are counted from zero again here. Without it
    // the next Take() would return this picture together with the next one.
    StartFrame();
    return drawn;
  }

  // The touch area registered for a key. It means something only after a draw has registered that
  // key in the same test.
  RectInt KeyArea(int key) const { return game.sys_button_key[key].area; }
};

TEST_F(LayoutItemsTest, RecordsCopyAsManyAsBothSidesHoldAndColoursScaleByChannel) {
  // Three records go into a span of two and then into one of four, so the copy has to stop once at
  // the target's end and once at the source's end.
  const std::array<Pos2Int, 3> points = {Pos2Int{1, 2}, Pos2Int{3, 4}, Pos2Int{5, 6}};
  std::array<Pos2Int, 2> few{};
  getPosision(few, points);
  EXPECT_EQ(few[1].x, 3);
  EXPECT_EQ(few[1].y, 4);
  // Starts as zeros, so the fourth entry shows that nothing was written past the three source
  // records.
  std::array<Pos2Int, 4> many{};
  getPosision(many, points);
  EXPECT_EQ(many[2].x, 5);
  EXPECT_EQ(many[3].x, 0);

  const std::array<RectInt, 1> rects = {RectInt{1, 2, 3, 4}};
  // The eights are a marker: with one source rectangle the second entry must keep them.
  std::array<RectInt, 2> out{RectInt{9, 9, 9, 9}, RectInt{8, 8, 8, 8}};
  getRect(out, rects);
  EXPECT_EQ(out[0], (RectInt{1, 2, 3, 4}));
  EXPECT_EQ(out[1], (RectInt{8, 8, 8, 8}));

  struct Case {
    int col, rgb;
    uint32_t want;
  };
  // Each channel becomes channel * percent / 100 with the fraction cut, under an opaque alpha. So
  // 0x80 at 50 is 64, or 0x40, and 0xFF at 50 is 127, or 0x7F. Above 100 nothing is clamped: 0xFF
  // at 200 is 510, or 0x1FE, and red comes out as 0xFE.
  for (const Case& c : {Case{0xFFFFFF, 100, 0xFFFFFFFF}, Case{0x804020, 50, 0xFF402010},
                        Case{0xFFFFFF, 50, 0xFF7F7F7F}, Case{0x000000, 100, 0xFF000000},
                        Case{0x112233, 0, 0xFF000000}, Case{0xFF0000, 200, 0xFFFE0000}}) {
    EXPECT_EQ(static_cast<uint32_t>(getRGBColorCalc(c.col, c.rgb)), c.want)
        << std::hex << c.col << " at " << std::dec << c.rgb;
  }
}

// A window item is placed, sized and lit as the window call it stands for.
TEST_F(LayoutItemsTest, AWindowItemIsTheWindowThatItsPlacementGives) {
  // The reference puts the layout's origin at (100, 200), and its last number, 80, is a brightness
  // in percent that multiplies into the item's own.
  const LayoutItem ref(100, 200, 100, 100, 100, 80);
  LayoutItem win(window_style::kGeneral, 10, 20, 200, 80, 50, KEY_DIR_1);
  // The two fills differ so that the requests reveal which one was taken: col for a window that is
  // not selected, cols for a selected one.
  win.col = back_fill::kTwice;
  win.cols = back_fill::kNone;
  struct Case {
    int sca, rgb;
    bool act, sel;
    // The rectangle of the item drawn before this one. A centred window is placed on its middle,
    // or on the reference point when the rectangle is empty.
    RectInt prior;
    int x, y;  // item offset
    RectInt want;
    // Brightness of an unselected window is the product of three percentages: 100 * 80 * 50 /
    // 10000 is 40, and with the caller's 60 it is 24. The selected cases expect a flat 100 while
    // active and 50 while inactive.
    int mode, fill, bright;
  };
  constexpr int kC = LayoutItem::kCentred;
  constexpr int kLit = window_style::kGeneral | window_style::kHighlighted;
  // At a scale of 50 the size halves to 100 by 40 but the offset of 10 and 20 does not, so the
  // window still stands at (110, 220). Centred on the prior rectangle, x is 300 + 60 / 2 - 200 / 2
  // = 230 and y is 100 + 40 / 2 - 80 / 2 = 80. With no prior rectangle the reference point is the
  // middle, which gives 100 - 100 = 0 and 200 - 40 = 160. The highlight needs both flags, active
  // and selected.
  for (const Case& c : {
           Case{100,
                100,
                true,
                false,
                {},
                10,
                20,
                {110, 220, 200, 80},
                window_style::kGeneral,
                back_fill::kTwice,
                100 * 80 * 50 / 10000},
           Case{50,
                60,
                true,
                false,
                {},
                10,
                20,
                {110, 220, 100, 40},
                window_style::kGeneral,
                back_fill::kTwice,
                60 * 80 * 50 / 10000},
           Case{100, 100, true, true, {}, 10, 20, {110, 220, 200, 80}, kLit, back_fill::kNone, 100},
           Case{100,
                100,
                false,
                true,
                {},
                10,
                20,
                {110, 220, 200, 80},
                window_style::kGeneral,
                back_fill::kNone,
                50},
           Case{100,
                100,
                true,
                false,
                {300, 100, 60, 40},
                kC,
                kC,
                {230, 80, 200, 80},
                window_style::kGeneral,
                back_fill::kTwice,
                40},
           Case{100,
                100,
                true,
                false,
                {},
                kC,
                kC,
                {0, 160, 200, 80},
                window_style::kGeneral,
                back_fill::kTwice,
                40},
       }) {
    SCOPED_TRACE(testing::Message()
                 << "sca " << c.sca << " act " << c.act << " sel " << c.sel << " x " << c.x);
    LayoutItem li = win;
    li.x = c.x;
    li.y = c.y;
    // Goes in as the prior rectangle and comes out as that of the window just drawn, which is how
    // a later item can be centred on it.
    RectInt rect = c.prior;
    // Forgets the key of the case before, which would otherwise still count as registered in the
    // inactive case.
    sys_key_work_init(game);
    // The 77 appears nowhere in the expected call, so equal requests also show that it has no
    // influence on the picture.
    drawLayoutWin(game, li, ref, rect, c.act, c.sca, 77, c.rgb, c.sel);
    const auto got = Take();
    window_draw(game, c.want.x, c.want.y, c.want.width, c.want.height, c.mode, c.fill, c.bright,
                100, 0);
    EXPECT_EQ(got, Take());
    EXPECT_EQ(rect, c.want);
    // An inactive window is still drawn but takes no key.
    EXPECT_EQ(game.sys_button_key[KEY_DIR_1].registered(), c.act);
    if (c.act) {
      EXPECT_EQ(KeyArea(KEY_DIR_1), c.want);
    }
  }
}

// Through a whole layout a window gets a shadow, sinks while held and keeps its key in place.
TEST_F(LayoutItemsTest, ALayoutDrawsItsWindowsWithAShadowAndAFixedKey) {
  const LayoutItem ref(100, 200, 100, 100, 100, 30);
  const LayoutItem win(window_style::kButton, 10, 20, 120, 60, 50, KEY_DIR_2);
  // The window is followed by a centred pattern, which shows what the window leaves behind for the
  // items after it: its press offset, but not its rectangle.
  const std::array layout = {
      ref, win,
      LayoutItem(ptn::kCursor, LayoutItem::kCentred, LayoutItem::kCentred, 100, 100, 100, 100, 0)};
  struct Case {
    bool held, active;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << " active " << c.active);
    sys_key_work_init(game);
    // A bit in joy without the same bit in joyTrg means a key held since an earlier frame, not one
    // that has just gone down.
    app.joy = c.held ? KeyBit(KEY_DIR_2) : 0;
    app.joyTrg = 0;
    drawLayoutItem(game, layout, true, 100, 100, 80, color::kWhite, 0, 0, c.active, false);
    const auto got = Take();
    // Holding moves the window, its shadow and the pattern after it by three pixels right and
    // down.
    const int o = c.held ? 3 : 0;
    // The highlight goes to the window itself; its shadow below keeps the plain button style even
    // when the layout is active.
    const int mode = window_style::kButton | (c.active ? window_style::kHighlighted : 0);
    // The shadow comes first so that the window covers it. It is the frame alone at brightness 0,
    // three pixels further right and down than the window.
    window_draw(game, o + 113, o + 223, 120, 60, window_style::kButton, back_fill::kFrameOnly, 0,
                50, 0);
    // The window's brightness is the caller's 80 times its own 50, which is 40. The reference's 30
    // does not enter here, although it does for the pattern below, where 80 * 30 / 100 is 24.
    window_draw(game, o + 110, o + 220, 120, 60, mode, back_fill::kOnce, 80 * 50 / 100, 100, 0);
    // The window's rectangle is not the last keyed one: the pattern centres on its reference.
    draw_ptn_sub2(game, ptn::kCursor, o + 100 - get_ptn_width(game, ptn::kCursor) / 2,
                  o + 200 - get_ptn_height(game, ptn::kCursor) / 2, 100, 100, 0, 100,
                  80 * 30 / 100);
    EXPECT_EQ(got, Take());
    // The area stays at the unsunk place, so a finger near the edge does not lose the button
    // because the button moved.
    EXPECT_EQ(KeyArea(KEY_DIR_2), (RectInt{110, 220, 120, 60}));
  }
}

// A text item's size, place and colours come from its reference and the caller.
TEST_F(LayoutItemsTest, ATextItemTakesItsSizePlaceAndColours) {
  // The third and fourth numbers scale in percent, x by 50 and y by 200. They differ so that
  // swapped axes would show.
  const LayoutItem ref(100, 200, 50, 200, 100, 100);
  const LayoutItem text(u"国A", 40, 10, 40, color::kYellow, 0x123456, text_style::kShadow);
  struct Case {
    // Values that leave the choice to the item are white or -1 for col, 0 for cols, and 0 or plain
    // for dtype. Other values replace the item's own.
    int sca, col, cols, dtype, ofs;
    RectInt prior;
    int cx, cy;  // item place, or kCentred
    int want_x, want_y, want_size, want_col, want_cols, want_type;
  };
  constexpr int kC = LayoutItem::kCentred;
  // The offset is scaled by the reference and by the caller: 40 * 50% is 20 and 10 * 200% is 20,
  // and both double to 40 at a scale of 200. The size follows the reference's x scale, so 40
  // becomes 20, or 40 at 200. The extra offset of 3 is added last, giving 123 and 223. When
  // centred on the prior rectangle, y is the top that puts 20 pixels of text in the middle of 40,
  // while x is the middle itself, 330, and is handed on as it is.
  for (const Case& c : {
           Case{100,
                color::kWhite,
                0,
                0,
                0,
                {},
                40,
                10,
                100 + 20,
                200 + 20,
                20,
                color::kYellow,
                0x123456,
                text_style::kShadow},
           Case{100,
                -1,
                0x010203,
                text_style::kPlain,
                3,
                {},
                40,
                10,
                123,
                223,
                20,
                color::kYellow,
                0x010203,
                text_style::kShadow},
           Case{200,
                0x00FF00,
                0x010203,
                text_style::kCentred,
                0,
                {},
                40,
                10,
                100 + 40,
                200 + 40,
                40,
                0x00FF00,
                0x010203,
                text_style::kCentred},
           Case{100,
                color::kWhite,
                0,
                0,
                0,
                {300, 100, 60, 40},
                kC,
                kC,
                330,
                100 + (40 - 20) / 2,
                20,
                color::kYellow,
                0x123456,
                text_style::kShadow},
       }) {
    SCOPED_TRACE(testing::Message() << "sca " << c.sca << " col " << c.col);
    LayoutItem li = text;
    li.x = c.cx;
    li.y = c.cy;
    // A size that no case asks for, so that the check after the draw proves the font was put back.
    setFont(game, 0, 24);
    drawLayoutStr(game, li, ref, c.prior, c.sca, c.col, c.cols, c.dtype, c.ofs);
    EXPECT_EQ(game.font_size, 24);
    // Unlike the font size, the shadow colour is not put back: it stays as the item set it, fully
    // opaque.
    EXPECT_EQ(app.shadow_col, c.want_cols);
    EXPECT_EQ(app.shadow_alpha, 255);
    const auto got = Take();

    // The expected text needs the size, colour and shadow set by hand, because drawString_sub
    // takes them from the shared state.
    setFont(game, 0, c.want_size);
    __setColor(game, c.want_col);
    app.shadow_col = c.want_cols;
    app.shadow_alpha = 255;
    drawString_sub(game, li.str, c.want_x, c.want_y, c.want_type);
    setFont(game, 0, 24);
    EXPECT_EQ(got, Take());
  }
}

TEST_F(LayoutItemsTest, TheShopkeeperChangesLineInTurnAndAlwaysChangesFace) {
  for (int start = 0; start < 5; ++start) {
    // The face is random, so one try per start could pass by luck; twenty make a repeat of the old
    // face likely to show.
    for (int round = 0; round < 20; ++round) {
      game.idxSaveCharHyo = start;
      changeSaveCharHyo(game);
      EXPECT_NE(game.idxSaveCharHyo, start);
      EXPECT_GE(game.idxSaveCharHyo, 0);
      EXPECT_LT(game.idxSaveCharHyo, 5);
    }
  }
  // The draws of channel 0 decide the face: the first that differs is kept.
  set_seed(game, 0, 12345);
  std::vector<int> draws;
  for (int i = 0; i < 40; ++i) draws.push_back(srnd(game) % 5);
  // Seeding again with the same number replays the draws just recorded, so the call below meets
  // exactly those values.
  set_seed(game, 0, 12345);
  const int first = draws[0];
  // Starting from the first recorded face forces that draw to be rejected, which exercises the
  // redraw.
  game.idxSaveCharHyo = first;
  changeSaveCharHyo(game);
  // The dereference below relies on the forty draws holding more than one face.
  const auto other = std::ranges::find_if(draws, [&](int e) { return e != first; });
  EXPECT_EQ(game.idxSaveCharHyo, *other);

  game.idxSaveCharMsg = -1;
  std::vector<int> lines;
  for (size_t i = 0; i <= GDAT::fukidasiShopMessageTable.size(); ++i) {
    changeSaveCharMsg(game);
    lines.push_back(game.idxSaveCharMsg);
  }
  EXPECT_THAT(lines, ElementsAre(0, 1, 2, 0));
}

// The speech window stands at the top whatever `y`; the line follows `y` and the offset.
TEST_F(LayoutItemsTest, TheShopSpeechWindowIsFixedAndItsLineFollowsY) {
  game.idxSaveCharMsg = 1;
  setFont(game, 0, 30);
  drawSaveChar(game, 500, 100, 7, 10, 0);
  EXPECT_EQ(game.font_size, 30);
  const auto got = Take();
  window_draw(game, 16, 8, 928, 92, window_style::kPanel, back_fill::kOnce, 100, 100, 0);
  // Read before Take() starts a new frame; it marks where the window ends and the text begins in
  // the recorded list.
  const int window_requests = game.req_cnt;
  // The window must be a prefix of what was drawn, which also proves that the text lies on top of
  // it.
  EXPECT_EQ(std::vector(got.begin(), got.begin() + window_requests), Take());
  ASSERT_GT(got.size(), static_cast<size_t>(window_requests));
  // Centred on x 568: the middle of the first line's glyphs.
  const Drawn& first = got[window_requests];
  float left = first.glyph_box[0], right = first.glyph_box[2];
  for (const Drawn& d : got) {
    // A glyph belongs to the first line when its top is within 12 pixels of the first glyph's;
    // this leaves room for characters of different heights.
    if (d.glyph != 0 && std::abs(d.glyph_box[1] - first.glyph_box[1]) < 12) {
      left = std::min(left, d.glyph_box[0]);
      right = std::max(right, d.glyph_box[2]);
    }
  }
  EXPECT_NEAR((left + right) / 2, 568, 6);  // ink, not advances
  // The top of the line is y plus the offset plus 31, here 141. The tolerance is there because a
  // glyph's ink does not start exactly at the top of its line.
  EXPECT_NEAR(first.glyph_box[1], 100 + 10 + 31, 6);
}

}  // namespace
}  // namespace cathedrion
