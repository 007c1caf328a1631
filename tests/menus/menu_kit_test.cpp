/*
 * Checks the shared menu helpers by the patterns, hit areas and return values they produce. Where
 * the picture matters, a test draws, takes the recorded patterns with TakePatterns and compares
 * them in drawing order, so both position and layering count. Taking also empties the record,
 * which is why each bar is drawn again before its stretched size is read. StartFrame clears what
 * was drawn but not taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/item_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "menus/drawing_helpers.h"
#include "platform/input/key_ids.h"

namespace cathedrion {
namespace {

constexpr int kFullStar = 183, kHalfStar = 184, kEmptyStar = 185, kDivider = 255;

class MenuKit : public DrawTest {
 protected:
  // True when `part` occurs in `shown` as one unbroken run in the same order; a pattern drawn in
  // between breaks the match.
  bool Contains(const std::vector<Placed>& shown, const std::vector<Placed>& part) {
    return std::search(shown.begin(), shown.end(), part.begin(), part.end()) != shown.end();
  }
};

TEST_F(MenuKit, StarsStandByValueAndHalfStarsByPairsOfPoints) {
  struct Case {
    int value, s_max;
    bool half;
    std::vector<Placed> stars;
  };
  // In pairs, 3 of 5 points gives (5 + 1) / 2 = 3 places, 23 pixels apart: a full star, a half
  // star laid over an empty one, and an empty one. Without pairs, stars run leftwards in steps of
  // 11 or 12 pixels and no empty ones fill the rest. A maximum of 0 draws nothing even for 5
  // points.
  const std::vector<Case> cases = {
      {3, 5, false, {{kFullStar, 300, 100}, {kFullStar, 289, 100}, {kFullStar, 277, 100}}},
      {0, 5, false, {}},
      {3,
       5,
       true,
       {{kFullStar, 300, 100},
        {kEmptyStar, 323, 100},
        {kHalfStar, 323, 100},
        {kEmptyStar, 346, 100}}},
      {4, 4, true, {{kFullStar, 300, 100}, {kFullStar, 323, 100}}},
      {1, 1, true, {{kEmptyStar, 300, 100}, {kHalfStar, 300, 100}}},
      {5, 0, true, {}},
  };
  for (const Case& c : cases) {
    MenuStarDraw(game, 300, 100, c.value, c.s_max, c.half);
    EXPECT_EQ(TakePatterns(), c.stars) << c.value << " of " << c.s_max << " " << c.half;
  }
}

TEST_F(MenuKit, ABarStretchesItsMiddleBetweenItsCaps) {
  const int up = kFullStar, center = kHalfStar, down = kEmptyStar;
  const int h_up = get_ptn_height(game, up), h_down = get_ptn_height(game, down);
  const int w_left = get_ptn_width(game, up), w_right = get_ptn_width(game, down);
  ASSERT_GT(get_ptn_height(game, center), 0);

  DrawBarV(game, 200, 100, 300, up, center, down);
  // The middle comes first, so the caps lie over its ends. The far cap is placed back from the
  // bar's end by its own size.
  EXPECT_EQ(TakePatterns(),
            (std::vector<Placed>{
                {center, 200, 100 + h_up}, {up, 200, 100}, {down, 200, 100 + 300 - h_down}}));
  DrawBarV(game, 200, 100, 300, up, center, down);
  EXPECT_NEAR(AreaOf(0).height, 300 - h_up - h_down, 1);
  StartFrame();

  DrawBarH(game, 200, 100, 400, up, center, down);
  EXPECT_EQ(TakePatterns(),
            (std::vector<Placed>{
                {center, 200 + w_left, 100}, {up, 200, 100}, {down, 200 + 400 - w_right, 100}}));
  DrawBarH(game, 200, 100, 400, up, center, down);
  EXPECT_NEAR(AreaOf(0).width, 400 - w_left - w_right, 1);
  StartFrame();
}

TEST_F(MenuKit, TheDescriptionBoxIsTallerWithDetails) {
  for (const bool details : {false, true}) {
    app.shousaiDrawFlg = details;
    // Drawing the bare window first gives the run of patterns that the box must contain at the
    // same place and size.
    window_draw(game, 516, details ? 227 : 243, 430, details ? 180 : 140, 16);
    const std::vector<Placed> window = TakePatterns();
    MenuHanyouSetumeiDraw(game, u"説明");
    const std::vector<Placed> shown = TakePatterns();
    EXPECT_TRUE(Contains(shown, window)) << details;
    // The divider stays 46 pixels below the window's top: 227 + 46 = 273 with details, 243 + 46 =
    // 289 without.
    EXPECT_TRUE(Contains(shown, {{kDivider, 528, details ? 273 : 289}})) << details;
  }
}

TEST_F(MenuKit, TheYesNoBoxsButtonsAreCentredOnTheirColumns) {
  for (const int cursor : {0, 1}) {
    MenuYesNoDraw(game, u"売却しますか？", cursor, 100, KEY_DIR_20);
    // The columns are centred on 438 and 698, so a 200 pixel hit area starts 100 to the left,
    // wherever the cursor is.
    for (const auto& [key, x] : {std::pair{KEY_DIR_20, 438 - 100}, {KEY_DIR_21, 698 - 100}}) {
      EXPECT_EQ(game.sys_button_key[key].hit.x, x) << key;
      EXPECT_EQ(game.sys_button_key[key].hit.width, 200) << key;
    }
    StartFrame();
  }
}

TEST_F(MenuKit, AnArmoursNameAnswersItsLeftEdge) {
  constexpr int kItem = 5;
  const int width = get_str_width(game, GDAT::item_nam_tbl[kItem]);
  // With no width, both alignments below would answer 400 and the test could not tell them apart.
  ASSERT_GT(width, 0);
  EXPECT_EQ(MenuAmrNameDraw(game, 0, {}, kItem, 400, 100, 0), 400);
  EXPECT_EQ(MenuAmrNameDraw(game, 0, {}, kItem, 400, 100, 1), 400 - width / 2);
}

TEST_F(MenuKit, TheSelectedItemIsTheCursorsEntryOrTheOneInUse) {
  struct Case {
    int list_max, use_item, menu_flags;
    bool battle;
    int expected;
  };
  app.have_item_list[2] = 41;
  app.itemIdx = 2;
  // An empty list falls back on the item in use, where 0 and -1 both give -1. Otherwise the
  // cursor's entry, 41, wins, unless flag 0x80 is set outside battle, which picks the item in use,
  // 7.
  const std::vector<Case> cases = {
      {0, 0, 0, false, -1}, {0, 7, 0, false, 7},    {0, -1, 0, false, -1},
      {3, 7, 0, false, 41}, {3, 7, 0x80, true, 41}, {3, 7, 0x80, false, 7},
  };
  for (const Case& c : cases) {
    app.have_item_list_max = c.list_max;
    app.use_item_num = c.use_item;
    app.mnuFlg = c.menu_flags;
    app.battle_flg = c.battle;
    EXPECT_EQ(SelectItemIdxGet(game), c.expected)
        << c.list_max << " " << c.use_item << " " << c.menu_flags << " " << c.battle;
  }
}

}  // namespace
}  // namespace cathedrion
