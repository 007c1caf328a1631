/*
 * Draws the scroll bars, page arrows and shop-style lists, and checks two results: the patterns
 * placed, fetched with TakePatterns, and the touch areas left in game.sys_button_key. Expected
 * areas come from AreaFor, which sends a rectangle through the same key registration as the
 * drawing code. Keys and drag slots outlive a draw, so the loops clear them before a case.
 */
#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

class ListArrows : public DrawTest {
 protected:
  // Borrowed by AreaFor for a moment, so no test here may expect something of this key.
  static constexpr int kSpare = KEY_DIR_31;

  // The area that a key registered over this rectangle answers in.
  RectInt AreaFor(int x, int y, int w, int h) {
    // The stored area need not equal the rectangle asked for, so the expected value is taken from
    // a real registration. The second request replaces the rectangle with -1 once the area has
    // been copied.
    sys_key_req(game, kSpare, x, y, w, h);
    const RectInt area = game.sys_button_key[kSpare].hit;
    sys_key_req(game, kSpare, -1, -1, -1, -1);
    return area;
  }
  RectInt Hit(int key) const { return game.sys_button_key[key].hit; }
  // Puts a fresh SoftKey in each slot. Without it an arrow registered in one case would still
  // count as registered in the next, where none may be shown.
  void ReleaseAll() {
    for (auto& key : game.sys_button_key) key = SoftKey{};
  }
};

TEST_F(ListArrows, TheHorizontalBarRunsAlongX) {
  constexpr int kX = 100, kY = 500, kW = 400;
  const int left = get_ptn_width(game, ptn::kTrackLeft);
  const int right = get_ptn_width(game, ptn::kTrackRight);
  const int thumb_left = get_ptn_width(game, ptn::kThumbLeft);
  const int thumb_right = get_ptn_width(game, ptn::kThumbRight);
  // The thumb begins 100 into the bar and is 200 long, so it runs from x 200 to 400 on a track
  // from 100 to 500.
  DrawScrollListBarH(game, kX, kY, kW, 50, 100, 200);
  const std::vector<Placed> drawn = TakePatterns();
  // The track comes first and the thumb after it, so the thumb lies on top. The right caps are
  // placed by their own width back from the end, which makes them finish exactly at 500 and 400.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0], (Placed{ptn::kTrackLeft, kX, kY}));
  EXPECT_EQ(drawn[1], (Placed{ptn::kTrackCentre, kX + left, kY}));
  EXPECT_EQ(drawn[2], (Placed{ptn::kTrackRight, kX + kW - right, kY}));
  EXPECT_EQ(drawn[3], (Placed{ptn::kThumbLeft, kX + 100, kY}));
  EXPECT_EQ(drawn[4], (Placed{ptn::kThumbCentre, kX + 100 + thumb_left, kY}));
  EXPECT_EQ(drawn[5], (Placed{ptn::kThumbRight, kX + 100 + 200 - thumb_right, kY}));
}

TEST_F(ListArrows, APageSlotDrawsNothing) {
  const int before = game.req_cnt;
  page_slot_draw(game, 100, 100, 8);
  EXPECT_EQ(game.req_cnt, before);
}

// The page arrows of the shared item list stand on keys 12 and 13, 68 by 80 from 20 left of and
// 15 above each arrow's point, while the list has more than a page and no slide runs.
TEST_F(ListArrows, ThePageArrowsOfTheItemListStandWhereEachFormPutsThem) {
  const LayoutData& layout = LayoutData::Get();
  const int w = get_ptn_width(game, ptn::kPageArrow);
  const int h = get_ptn_height(game, ptn::kPageArrow);
  struct Case {
    int form, left_x, right_x, y;
  };
  // Form 0 is given a rectangle and puts its arrows at fixed distances from its left edge, 46 and
  // 878 here. Forms 1 and 2 mirror arrow_x() about 568, the middle of the 1136 wide design area;
  // they differ in y, which form 1 takes as an argument and form 2 from the layout.
  const Case cases[] = {
      {0, 40 + 6, 40 + 838, 100 - h / 2 + 250},
      {1, 568 - layout.arrow_x() - w / 2, layout.arrow_x() - w / 2 + 568, 300},
      {2, 568 - layout.arrow_x() - w / 2, layout.arrow_x() - w / 2 + 568, layout.arrow_y()},
  };
  for (const Case& each : cases) {
    // Nine rows on pages of eight need arrows; eight fit exactly and need none; nine with a slide
    // running hide them until it ends.
    for (const auto& [count, slide, shown] :
         {std::tuple{9, 0, true}, std::tuple{8, 0, false}, std::tuple{9, 1, false}}) {
      ReleaseAll();
      app.have_item_list_max = static_cast<int16_t>(count);
      app.menu_pos_spd_x = slide;
      if (each.form == 0) arrow_draw(game, 40, 100, 900, 400, 8);
      if (each.form == 1) arrow_draw(game, 300, 8);
      if (each.form == 2) arrow_draw(game, 8);
      TakePatterns();
      if (!shown) {
        EXPECT_FALSE(game.sys_button_key[KEY_DIR_SC_UP].registered())
            << each.form << count << slide;
        EXPECT_FALSE(game.sys_button_key[KEY_DIR_SC_DN].registered())
            << each.form << count << slide;
        continue;
      }
      EXPECT_EQ(Hit(KEY_DIR_SC_UP), AreaFor(each.left_x - 20, each.y - 15, 68, 80)) << each.form;
      EXPECT_EQ(Hit(KEY_DIR_SC_DN), AreaFor(each.right_x - 20, each.y - 15, 68, 80)) << each.form;
    }
  }
}

// A strip's arrows show toward the sides where more lies, on keys 12 and 13 when asked for.
TEST_F(ListArrows, AStripShowsTheArrowsTowardMoreWithTheirKeys) {
  constexpr int kScale = 60;
  const int w = get_ptn_width(game, ptn::kPageArrow) * kScale / 100;
  const int h = get_ptn_height(game, ptn::kPageArrow) * kScale / 100;
  struct Case {
    int pos, list, clip;
    bool left, right;
  };
  // The furthest scroll is 1000 - 400 = 600, so at 600 nothing more lies to the right. The last
  // list, 300 long in a clip of 400, fits whole and gets no arrow.
  for (const Case& each : {Case{0, 1000, 400, false, true}, Case{600, 1000, 400, true, false},
                           Case{300, 1000, 400, true, true}, Case{0, 300, 400, false, false}}) {
    ReleaseAll();
    ScrollData data;
    data.pos = each.pos;
    data.list_size = each.list;
    data.clip_size = each.clip;
    // The arrows sway, so the offset is read right before the draw, at the same moment of the
    // animation. It pushes both outward: the left one by -b, the right one by +b.
    const int b = static_cast<int>(BezieCursorMoveGet(game, 8));
    menu_arrow_draw(game, data, 100, 200, 800, 100, 30, kScale, true);
    // The arrows are placed from the middle of the 800 by 100 box at 100, 200: x is 100 + 400 =
    // 500 with a gap of 30 to both sides, and y is 250 less half the scaled arrow height.
    const int cx = 100 + 400;
    const int y = 200 + 50 - kScale * get_ptn_height(game, ptn::kPageArrow) / 200;
    // Must be read before TakePatterns, which leaves the count at 0 for the next case.
    EXPECT_EQ(game.req_cnt, int{each.left} + int{each.right}) << each.pos;
    TakePatterns();
    EXPECT_EQ(game.sys_button_key[KEY_DIR_SC_UP].registered(), each.left) << each.pos;
    EXPECT_EQ(game.sys_button_key[KEY_DIR_SC_DN].registered(), each.right) << each.pos;
    if (each.left) {
      EXPECT_EQ(Hit(KEY_DIR_SC_UP), AreaFor(cx - w - 30 - b, y, w, h)) << each.pos;
    }
    if (each.right) {
      EXPECT_EQ(Hit(KEY_DIR_SC_DN), AreaFor(cx + 30 + b, y, w, h)) << each.pos;
    }
  }
}

// The shop-style list shows the rows that reach into its band from the shared scroll, with keys
// from keyID for the visible rows, and under no dialog a drag slot over the list.
TEST_F(ListArrows, TheShopStyleListShowsTheRowsInItsBand) {
  constexpr int kKey = KEY_DIR_4;
  for (const auto& [pos, dialog] : {std::pair{50, false}, std::pair{250, true}}) {
    ReleaseAll();
    // Both calls clear the drag state of the case before; the first case sets a slot and the
    // second, with a dialog, expects none.
    drag_area_reset(game);
    drag_area_clr(game);
    InitScrollPos(game, 0, 80, 100, 400, 300, 0, 5);
    // Set after InitScrollPos, so that the draw works from this case's position.
    game.scroll_pos_y = pos;
    game.scroll_key = true;
    // Four rows count although five are filled in below, so the fifth entry must not appear.
    app.have_item_list_max = 4;
    for (int i = 0; i < 5; ++i) app.have_item_list[i] = static_cast<int16_t>(1 + i);
    scroll_list_draw(game, shop_row::kOwnedItem, 100, 100, 400, 300, true, kKey, dialog);
    const std::vector<Placed> drawn = TakePatterns();
    const int first = pos / 100;
    EXPECT_EQ(app.itemIdxSta, first) << pos;
    for (int i = 0; i < 4; ++i) {
      // Rows are 100 high. At 50 the band of 300 touches rows 0 to 3, so four keys are set. At 250
      // it starts in row 2, and with four rows in the list just 2 and 3 remain, on the first two
      // keys: keys count from the first visible row, not from the top of the list.
      const bool listed = first + i < 4;
      EXPECT_EQ(game.sys_button_key[kKey + i].registered(), listed) << pos << " row " << i;
    }
    EXPECT_FALSE(game.sys_button_key[kKey + 4].registered()) << pos;
    // In both cases half of the first row lies above the list, with its top at y 50, yet its key
    // starts at 100: the key is cut to the band.
    EXPECT_EQ(game.sys_button_key[kKey].hit.y, 100) << pos;
    EXPECT_NE(std::ranges::find(drawn, Placed{ptn::kTrackTop, 478, 84}), drawn.end()) << pos;
    EXPECT_EQ(game.drag_set_flg[0] != 0, !dialog) << pos;
    if (!dialog) {
      EXPECT_EQ(game.drag_key_area_max[0], 4);
    }
  }
}

// Mode 6 shows the price and a mark, filled for a row with a count.
TEST_F(ListArrows, TheShopStyleListMarksTheRowsWithACount) {
  InitScrollPos(game, 0, 80, 100, 400, 300, 0, 4);
  app.have_item_list_max = 3;
  game.scroll_key = true;
  app.shop_buy_num_list[0] = 1;
  app.shop_buy_num_list[1] = 0;
  app.shop_buy_num_list[2] = 2;
  scroll_list_draw(game, shop_row::kPriceAndMark, 100, 100, 400, 300, true, KEY_DIR_4, true);
  std::vector<int> marks;
  // Keeps the two mark patterns in the order drawn, which is row order, and drops prices and bar
  // parts. Counts 1, 0, 2 give filled, empty, filled; the size of the count makes no difference.
  for (const Placed& each : TakePatterns()) {
    if (each.pattern == ptn::kChecked || each.pattern == ptn::kUnchecked)
      marks.push_back(each.pattern);
  }
  EXPECT_EQ(marks, (std::vector<int>{ptn::kChecked, ptn::kUnchecked, ptn::kChecked}));
}

}  // namespace
}  // namespace cathedrion
